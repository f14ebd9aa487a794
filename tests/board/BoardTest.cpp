/*
 * Plays whole games through TestGame and checks the display against the values the game keeps and
 * stores. A test resumes a saved game with chosen rows, score, damage and helps, then clicks or
 * drags and reads back texts, buttons, events and stored fields. PlayTurn sees a turn through to
 * its end, while Drag returns with the tiles still clearing, so one cannot stand in for the other.
 * The expected numbers start from a resumed score of 100 unless a test sets its own, and a chain
 * is worth the board's width times its squared length.
 */
#include <climits>
#include <set>

#include "BuildSettings.h"
#include "board/Board.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The damage at which the last boss falls.
constexpr int allBosses = 399'900;

int Damage() { return ReadCounter(TestGame::Stored().damage); }
int DoubledTurns() { return ReadCounter(TestGame::Stored().turnx2); }

// On a staircase of width 5 it is worth 20, and leaves the rows below it as they are.
void PlayPair(TestGame& game, int row = 4) { game.PlayTurn(game.ChainOf({{0, row}, {1, row}})); }

// Each selected tile as its column, row and digit.
std::string Hinted(TestGame& game) {
  // The text follows the order of Tiles() and ends each entry with a space, so expected strings
  // need that trailing space. With nothing selected it is empty.
  std::string text;
  for (const TileView& tile : game->Tiles()) {
    if (tile.selected) text += fmt::format("({},{})={} ", tile.column, tile.row, tile.digit);
  }
  return text;
}

// A width of 5 gives 25 digits, each followed by a star, which makes the 50 characters. A deal
// holds each of its five digits five times, and a board that has been played on seldom keeps that
// balance, so this tells a new deal from an old board.
bool IsFreshDeal(const std::string& board) {
  return board.size() == 50 && std::ranges::all_of(std::string("12345"), [&](char digit) {
           return std::ranges::count(board, digit) == 5;
         });
}

// The resumed game has no hint left, so a clickable hint button after the restart shows that the
// helps were renewed and not carried over. The score goes back to 0 while the best of 700 stays.
TEST(BoardSetUp, ANewGameHidesItsDealAndItsHelpsUntilTheLevelBegins) {
  TestGame game;
  game.Resume({.best = 700, .level = 1, .damage = 900, .hints = 0});
  const std::string oldBoard = game.ShownBoard();
  game->Click("Pause");
  game->Click("RestartLayer");
  game->Click("Restart:true");
  EXPECT_THAT(game->Tiles(), IsEmpty());
  EXPECT_FALSE(game->CanClick("HintButton"));
  EXPECT_FALSE(game->CanClick("RefillButton"));

  game.WaitUntil([&] { return !game->Tiles().empty(); });
  EXPECT_PRED1(IsFreshDeal, game.ShownBoard());
  EXPECT_EQ(TestGame::Stored().loadedBoard, oldBoard) << "the first turn stores the deal";
  EXPECT_TRUE(game->CanClick("HintButton"));
  EXPECT_EQ(game.Find<ui>().scoreText->text, "0");
  EXPECT_EQ(game.Find<ui>().HighscoreText->text, "700");
}

TEST(BoardSetUp, AResumedGameShowsItsTilesAndWhatIsLeftOfItsHelps) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial,
               .rows = {"41111", "21111", "51111", "11111", "32111"},
               .hints = 0,
               .refills = 0,
               .doubledTurns = 7,
               .adRefillUsed = true,
               .cooldown = 3});
  // Rows are written from the top down, but the board string runs column by column from the bottom
  // up. The first column reads 3, 1, 5, 2, 4 that way, and the next one begins with 2, 1.
  EXPECT_THAT(game.ShownBoard(), testing::StartsWith("3*1*5*2*4*2*1*"));
  EXPECT_EQ(game.Find<Board>().At(2, 3)->name, "t ( 2, 3 )");
  EXPECT_THAT(game->Texts(), Contains("Double damage, turns left: 7"));
  EXPECT_TRUE(game->CanClick("AdHintButton"));
  // Each button is off for a reason in the saved game: no hints, no refills, the ad's redeal
  // already used, doubled turns still running, and a cooldown of 3 that has not run out.
  for (const char* name :
       {"HintButton", "RefillButton", "AdRefillButton", "DamageX2Button", "PlusTimeButton"}) {
    EXPECT_FALSE(game->CanClick(name)) << name;
  }
  const auto cooldown = Faces(game.Find<ui>().PlusTimeButton).SecondImage;
  EXPECT_TRUE(cooldown->ActiveSelf());
  EXPECT_FLOAT_EQ(cooldown->FillAmount(), 0.95F);
}

TEST(BoardSetUp, AStoredBoardThatDoesNotFitIsDealtAnewAndTheRestIsKept) {
  Json record = SavedGame{.score = 4321, .level = 2, .damage = 4000, .hints = 2}.ToRecord();
  const std::string good = record.at("loadedBoardN");
  // The three texts are one digit short, hold a letter in place of a digit, and hold a 6 on a
  // board whose digits end at 5.
  for (const std::string& bad : {good.substr(2), "x" + good.substr(1), "6" + good.substr(1)}) {
    SCOPED_TRACE(bad);
    TestGame game;
    record["loadedBoardN"] = bad;
    game.WriteSave(record);
    game.Resume();
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(testing::HasSubstr("does not fit")));
    EXPECT_PRED1(IsFreshDeal, game.ShownBoard());

    const ModeFields stored = TestGame::Stored();
    // Unlike the deal of a new game, this one is stored at once, before any turn is played. Level,
    // hints and refills still come from the record.
    EXPECT_EQ(stored.loadedBoard, game.ShownBoard());
    EXPECT_EQ(stored.level, 2);
    EXPECT_EQ(ReadCounter(stored.hint), 2);
    EXPECT_EQ(ReadCounter(stored.refill), 1);
    game.PlayTurn();
    EXPECT_GT(TestGame::Score(), 4321);
  }
}

TEST(BoardSetUp, OnlyTheCurrentModesKeysAreMirrored) {
  TestGame game;
  game.Resume(SavedGame{});
  PlayPair(game);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().scoreN), 120);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().scoreT), 0);

  game.TakeLog(LogLevel::Info);
  // Three keys give two "default" lines, and asking for turnTime in a normal game leaves that
  // counter at 0.
  for (const char* key : {"turnTime", "Score", "score"}) game.Find<Board>().ToPlayerResources(key);
  EXPECT_THAT(game.TakeLog(LogLevel::Info), ElementsAre("default", "default"));
  EXPECT_EQ(ReadCounter(vuzevoz::Run().turnTime), 0);
}

// Two doubled turns and a plain one are played. Level 0 ends with 100 + 2 * 20 + 20 = 160 points
// and 2 * 40 + 20 = 100 damage. Level 9 ends with 100 + 2 * 40 + 20 = 200 points, while the damage
// grows by 60.
TEST(Scoring, ADoubledTurnGoesToTheDamageOrInTheFinalLevelToThePoints) {
  struct Case {
    int level, before, points, damage;
    const char *label, *button;
  };
  for (const Case& test : {Case{0, 0, 20, 40, "Double damage, turns left: 1", "DamageX2Button"},
                           Case{9, allBosses, 40, 20, "Double points, turns left: 1", "ScoreX2Button"}}) {
    SCOPED_TRACE(test.level);
    TestGame game;
    game.Resume({.level = test.level, .damage = test.before, .doubledTurns = 2});
    // The pairs go from the top row down, because clearing a lower one first would let the tiles
    // above it fall and change the digits the next pair expects.
    PlayPair(game, 4);
    EXPECT_THAT(game->Texts(), Contains(test.label));
    EXPECT_FALSE(game->CanClick(test.button));

    PlayPair(game, 3);
    EXPECT_FALSE(game.Find<ui>().turnLeft->ActiveSelf());
    EXPECT_TRUE(game->CanClick(test.button));

    PlayPair(game, 2);
    EXPECT_EQ(TestGame::Score(), 100 + 2 * test.points + 20);
    EXPECT_EQ(Damage(), test.before + 2 * test.damage + 20);
    EXPECT_EQ(DoubledTurns(), 0);
    EXPECT_THAT(game.Events("ChangeLevel"), IsEmpty());
  }
}

// The first pair reaches 120, short of 130, and leaves the best alone. The second reaches 140,
// which passes it and is taken over at once.
TEST(Scoring, TheBestScoreFollowsOnlyOnceItIsBeaten) {
  TestGame game;
  game.Resume({.best = 130});
  const ui& display = game.Find<ui>();
  PlayPair(game, 4);
  EXPECT_EQ(display.scoreText->text, "120");
  EXPECT_EQ(display.HighscoreText->text, "130");
  PlayPair(game, 3);
  EXPECT_EQ(display.HighscoreText->text, "140");
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), 140);
}

// A doubled pair does 40 damage, so 890 would become 930, but the boss falls at 900 and the
// counter is held there.
TEST(Scoring, ABeatenBossDropsTheExcessMixesTheBoardAndStopsTheDamage) {
  TestGame game;
  game.Resume({.damage = 890, .doubledTurns = 3});
  PlayPair(game);
  EXPECT_EQ(TestGame::Stored().level, 1);
  EXPECT_EQ(Damage(), 900);
  EXPECT_THAT(game.Events("ChangeLevel"), ElementsAre(Json{{"To_level", "1"}, {"GameMode", "normal"}}));
  // The pair takes tiles from the first two columns only, so without mixing the string would still
  // end in five 4s and five 5s.
  EXPECT_THAT(game.ShownBoard(), testing::Not(testing::EndsWith("4*4*4*4*4*5*5*5*5*5*")));

  game.PlayTurn();
  EXPECT_GT(TestGame::Score(), 120);
  // The turn after the win scores but adds no damage, and it uses up no doubled turn: the winning
  // pair took the count from 3 to 2, and there it stays.
  EXPECT_EQ(Damage(), 900);
  EXPECT_EQ(DoubledTurns(), 2);
}

// Here the 40 damage goes from 10 below the limit to 30 above it and is kept. The pair itself
// still counts as played in level 8, so its points are not doubled. The doubled turns left over
// are cleared, which frees the button for double points.
TEST(Scoring, TheLastBossKeepsTheExcessAndEndsTheDoubledTurns) {
  TestGame game;
  game.Resume({.level = 8, .damage = allBosses - 10, .doubledTurns = 5});
  PlayPair(game);
  EXPECT_EQ(TestGame::Stored().level, 9);
  EXPECT_EQ(Damage(), allBosses + 30);
  EXPECT_EQ(TestGame::Score(), 120);
  EXPECT_EQ(DoubledTurns(), 0);
  EXPECT_TRUE(game->CanClick("ScoreX2Button"));
  EXPECT_FALSE(game->CanClick("DamageX2Button"));
}

// A window has an upper end as well: 1'000'999 still unlocks its achievement, while a jump from
// 99'542 to 101'000 passes 100'000 and unlocks nothing.
TEST(Scoring, AnAchievementNeedsTheScoreToLandInItsWindow) {
  const std::vector<std::pair<int, std::vector<std::string>>> landings{
      {49'999, {}},
      {50'000, {GPGSIds::achievement_score_50k}},
      {1'000'999, {GPGSIds::achievement_score_1000k}},
      {101'000, {}},
  };
  for (const auto& [landing, expected] : landings) {
    TestGame game;
    // A doubled chain of nine is worth 1458, enough to jump a whole window.
    game.Resume({.rows = SavedGame::Staircase(9), .score = landing - 1458, .level = 9, .doubledTurns = 1});
    game.PlayTurn();
    ASSERT_EQ(TestGame::Score(), landing);

    std::vector<std::string> unlocked;
    const std::string file = "services/achievements.json";
    // The file may not exist when nothing was unlocked, and an empty object then stands for no
    // progress.
    const Json progress = ParseJsonObject(game.folder.Has(file) ? game.folder.Read(file) : "{}");
    for (const auto& entry : progress.items()) unlocked.push_back(entry.key());
    EXPECT_EQ(unlocked, expected) << landing;
  }
}

// The pair's 20 would carry both the score and the damage past INT_MAX, and the cooldown is
// already at INT_MIN, so one more step down would overflow. All of them must stay at the limit,
// and the best score follows the score there.
TEST(Scoring, CountersStopAtTheirLimits) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial,
               .score = INT_MAX - 5,
               .level = 9,
               .damage = INT_MAX - 5,
               .cooldown = INT_MIN});
  PlayPair(game);
  EXPECT_EQ(TestGame::Score(), INT_MAX);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreT), INT_MAX);
  EXPECT_EQ(Damage(), INT_MAX);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().turnTime), INT_MIN);
}

// The cooldown goes from 2 to 1 with the first pair. The lone tile does not count, so the button
// stays off until the second pair brings it to 0, and the third takes it to -1.
TEST(Scoring, TheExtraTimeCooldownCountsChainsAndFallsBelowZero) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial, .cooldown = 2});
  PlayPair(game, 4);
  Drag(*game, game.ChainOf({{4, 0}}));
  EXPECT_FALSE(game->CanClick("PlusTimeButton"));
  PlayPair(game, 3);
  EXPECT_TRUE(game->CanClick("PlusTimeButton"));
  PlayPair(game, 2);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().turnTime), -1);
}

TEST(Hints, EachShowsTheLongestChainFoundUntilTheLastGivesWayToTheAd) {
  TestGame game;
  game.Resume({.rows = {"55555", "51115", "51315", "11215", "11115"}, .hints = 2});
  for (const char* left : {"1", "0"}) {
    game->Click("HintButton");
    // Seven ones touch the 2 at (2,1), so the expected text leaves open which of them starts the
    // chain.
    EXPECT_THAT(Hinted(game), testing::EndsWith(")=1 (2,1)=2 (2,2)=3 "));
    EXPECT_FLOAT_EQ(game.Find<Board>().At(2, 2)->scale.x, 2.5F);
    EXPECT_EQ(Faces(game.Find<ui>().HintButton).CountText->text, left);
  }
  EXPECT_THAT(game.Events("Button_click"), Contains(Json{{"Button", "Hint"}}).Times(2));
  EXPECT_FALSE(game->CanClick("HintButton"));
  EXPECT_TRUE(game->CanClick("AdHintButton"));

  World& world = game->GetEngine().world;
  // A hinted chain of three tiles has two lines. A press on another tile replaces the hint, so
  // both lines go and the pressed tile alone is selected.
  EXPECT_EQ(world.Root().AllShown<LineRenderer>().size(), 2U);
  game->Down(game.Tile(4, 4).at);
  EXPECT_EQ(Hinted(game), "(4,4)=5 ");
  EXPECT_THAT(world.Root().AllShown<LineRenderer>(), IsEmpty());
}

// The 1 and 2 at the bottom left and those at the top right are the only chains. The set drops
// repeats and sorts the texts, so the order in which the twenty hints show them does not matter.
TEST(Hints, EqualChainsTakeTurnsByChance) {
  TestGame game;
  game.Resume({.rows = {"55512", "55555", "55555", "55555", "12555"}, .hints = 20});
  std::set<std::string> seen;
  while (game->CanClick("HintButton")) {
    game->Click("HintButton");
    seen.insert(Hinted(game));
  }
  EXPECT_THAT(seen, ElementsAre("(0,0)=1 (1,0)=2 ", "(3,4)=1 (4,4)=2 "));
}

// The chain from the 1 at (0,2) runs over (1,3) and (1,4) to a 4. The 4 at (2,3) leads on to a 5,
// but the one at (0,3) touches none and ends the chain at four tiles.
TEST(Hints, TheSearchIsGreedyAndCanMissTheLongestChain) {
  TestGame game;
  game.Resume({.rows = {"23244", "42452", "14553", "54243", "24411"}});
  ASSERT_EQ(LongestChain(game->Tiles()).size(), 5U);
  game->Click("HintButton");
  EXPECT_EQ(std::ranges::count_if(game->Tiles(), &TileView::selected), 4);
}

TEST(Hints, NoneIsSpentWhileTilesClear) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, game.ChainOf({{3, 4}, {4, 4}}));
  game->Click("HintButton");
  EXPECT_EQ(Hinted(game), "");
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hintN), 3);
  EXPECT_THAT(game.Events("Button_click"), testing::Not(Contains(Json{{"Button", "Hint"}})));
}

TEST(Redeals, TheDisplaysButtonDealsAndStoresANewBoardEvenWhileTilesClear) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, game.ChainOf({{3, 4}, {4, 4}}));
  game->Click("RefillButton");
  const std::string dealt = game.ShownBoard();
  EXPECT_PRED1(IsFreshDeal, dealt);
  EXPECT_EQ(vuzevoz::Run().loadedBoardN, dealt);
  EXPECT_THAT(game.Events("Button_click"), Contains(Json{{"Button", "Refill"}}));

  // The clearing that was under way when the button was clicked would have ended by now. It must
  // not change the new board or leave the turn on.
  game->Wait(0.5);
  EXPECT_EQ(game.ShownBoard(), dealt);
  EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
  EXPECT_FALSE(game->CanClick("RefillButton"));
  EXPECT_TRUE(game->CanClick("AdRefillButton"));
}

// Waiting a second does not pause the game, so the lack of moves is not looked for in the
// background. The panel's own button spends the redeal without the event that the display's button
// reports.
TEST(Redeals, ABoardWithoutMovesIsNoticedOnlyByAPressAndOffersTheRedeal) {
  TestGame game;
  game.Resume({.rows = SavedGame::NoMoves()});
  game->Wait(1);
  EXPECT_FALSE(vuzevoz::Run().GameIsPaused);

  // The press opens the panel, so the button under it spends nothing.
  game->Click("RefillButton");
  EXPECT_EQ(ReadCounter(vuzevoz::Run().refillN), 1);
  EXPECT_TRUE(game->BannerShows());

  game->Click("RefillButtonLayer");
  EXPECT_PRED1(IsFreshDeal, game.ShownBoard());
  EXPECT_EQ(ReadCounter(vuzevoz::Run().refillN), 0);
  EXPECT_FALSE(game->BannerShows());
  EXPECT_THAT(game.Events("Button_click"), testing::Not(Contains(Json{{"Button", "Refill"}})));
  game.PlayTurn();
  EXPECT_GT(TestGame::Score(), 100);
}

TEST(Redeals, OnlyTouchingTilesMakeAMoveAndDiagonalOnesTouch) {
  for (const bool touch : {true, false}) {
    TestGame game;
    // The 2 lies in the top right corner. The 1 is either diagonally below it or one column
    // further left, and the fives have no 4 to follow, so that one step decides whether a move
    // exists.
    game.Resume({.rows = {"55552", touch ? "55515" : "55155", "55555", "55555", "55555"}, .refills = 0});
    game->Down(game.Tile(0, 0).at);
    EXPECT_EQ(game.Tile(0, 0).selected, touch);
    EXPECT_EQ(vuzevoz::Run().TurnIsOn, touch);
    EXPECT_EQ(game->CanClick("AdRefillButtonLayer"), !touch);
  }
}

// A press on one tile is enough to find that no move is left. The best of 900 is submitted and not
// the 100 just scored, and the time trial also submits its 75.5 seconds as 75'500 milliseconds.
TEST(EndOfGame, WithNoMoveAndNoRedealLeftTheGameIsReportedSavedAndOver) {
  const std::vector<std::pair<Mode, Json>> submissions{
      {Mode::Normal, {{GPGSIds::leaderboard_top_score__normal_mode, {900}}}},
      {Mode::TimeTrial,
       {{GPGSIds::leaderboard_play_time_time_limit_mode, {75'500}},
        {GPGSIds::leaderboard_top_score__time_limit_mode, {900}}}},
  };
  for (const auto& [mode, leaderboards] : submissions) {
    TestGame game;
    game.Resume(
        {.mode = mode, .rows = SavedGame::NoMoves(), .best = 900, .refills = 0, .adRefillUsed = true});
    vuzevoz::Run().playedTime = 75.5;
    Drag(*game, game.ChainOf({{0, 0}}));

    EXPECT_THAT(game.Events("EndGame"), ElementsAre(Json{{"width", "5"},
                                                         {"Why", "no match"},
                                                         {"level", "0"},
                                                         {"GameMode", ModeName(mode)},
                                                         {"score", 100}}));
    EXPECT_EQ(game.Find<ui>().EndGameScore->text, "100");
    EXPECT_EQ(game.Find<ui>().EndGameHiScore->text, "900");
    EXPECT_EQ(ParseJsonObject(game.folder.Read("services/leaderboards.json")), leaderboards);
    EXPECT_EQ(game.ReadSave().at(mode == Mode::Normal ? "EndGameN" : "EndGameT"), true);

    game->Click("Menu");
    game.OpenPanel(mode);
    EXPECT_FALSE(game->CanClick(mode == Mode::Normal ? "ResumeN" : "ResumeT"));
  }
}

}  // namespace
}  // namespace vuzevoz
