/*
 * Walks through the tutorial and compares each tip on screen with a table of what should be
 * usable, raised above the overlay and pointed at. The table depends on the mode, and the walk
 * presses each tip's forward control to reach the next, so it must begin with the first tip open.
 * Around it, the tests reach the tutorial as a new player, on resuming, from the display and from
 * the pause menu, and cover the cases where it waits for a turn or is not available.
 */
#include "battle/bossPlayer.h"
#include "board/Board.h"
#include "localization/LanguageManager.h"
#include "screens/Tutorial.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

struct Tip {
  int number;
  // The one control that can be clicked.
  std::string forward;
  // Both lists are compared in order, so they must follow the order in which the helpers below
  // collect names.
  Names lifted;
  Names pointedAt{};
};

std::vector<Tip> TipsOf(Mode mode) {
  const bool normal = mode == Mode::Normal;
  std::vector<Tip> tips{
      {1, "NextTip:2", {"boss"}},
      {2, "NextTip:3", {"buttons"}, {"DamageX2Button"}},
      {3, normal ? "tip3Next" : "tip3NextTime", {"buttons"}, {"HintButton"}},
      {4, "NextTip:5", {"buttons"}, {"PlusTimeButton"}},
      {5, "NextTip:6", {"buttons"}, {"RefillButton"}},
      {6, "NextTip:7", {"tiles"}},
      {7, "NextTip:8", {"tiles", "hint"}},
      {8, normal ? "tip6Close" : "tip6Next", {"life"}},
      {9, "NextTip:10", {"clock"}},
  };
  // Tips 4 and 9 concern the added time and the clock, which a normal game does not have. It
  // therefore goes from tip 3 straight to 5 and closes at tip 8, which is why those two forward
  // controls differ by mode.
  std::erase_if(tips, [normal](const Tip& tip) { return normal && (tip.number == 4 || tip.number == 9); });
  return tips;
}

Names UsableControls(TestGame& game) {
  Names names;
  for (const ControlView& view : game->Controls()) {
    if (view.usable) names.push_back(view.name);
  }
  return names;
}

Names PointedAt(TestGame& game) {
  Names names;
  for (const ControlView& view : game->Controls()) {
    // Controls without a ButtonController have no finger and are skipped.
    const auto faces = view.control->Object().Get<ButtonController>();
    if (faces && faces->Finger->ActiveSelf()) names.push_back(view.name);
  }
  return names;
}

// What is drawn above the overlay, and the hint wherever it shows.
Names Lifted(TestGame& game) {
  const ui& display = game.Find<ui>();
  const Board& board = game.Find<Board>();
  const auto high = [](const Sprite* sprite) { return sprite->sorting.layer == SortingLayer::super_hi; };
  Names names;
  // The boss and the tiles are sprites and are raised by sorting layer. One raised tile is enough
  // to name the whole board.
  if (high(game.Find<bossPlayer>().sprite.Get())) names.emplace_back("boss");
  if (std::ranges::any_of(board.Object().AllShown<Sprite>(), high)) names.emplace_back("tiles");
  if (board.lines.front()->ActiveSelf()) names.emplace_back("hint");

  const std::map<const GameObject*, std::string> known{{display.ButtonHolder.Get(), "buttons"},
                                                       {display.lifeTurnLayer.Get(), "life"},
                                                       {display.timerimg.Get(), "clock"}};
  // Interface objects are raised by their place among the display's children: those after the
  // tutorial count as above it. An object missing from the map is listed under its own name, so an
  // unexpected one makes the comparison fail.
  bool aboveOverlay = false;
  for (const auto& child : display.Object().Children()) {
    if (aboveOverlay) names.push_back(known.contains(child.get()) ? known.at(child.get()) : child->name);
    if (child->Get<Tutorial>()) aboveOverlay = true;
  }
  return names;
}

void ExpectText(TestGame& game, int tip) {
  const std::string key = fmt::format("tip_{}", tip);
  // A text equal to its key would mean that the translation is absent, and the search below could
  // then be satisfied by the bare key.
  EXPECT_NE(LocalText(key), key);
  EXPECT_THAT(game->Texts(), Contains(LocalText(key)));
}

void ReadAllTips(TestGame& game, Mode mode) {
  const double clock = Run().time;
  for (const Tip& tip : TipsOf(mode)) {
    SCOPED_TRACE(tip.number);
    ExpectText(game, tip.number);
    EXPECT_THAT(UsableControls(game), ElementsAre(tip.forward));
    EXPECT_EQ(Lifted(game), tip.lifted);
    EXPECT_EQ(PointedAt(game), tip.pointedAt);
    EXPECT_FALSE(game.Find<ui>().Tutorial->interactable);

    // Touching a tile during a tip must not begin a turn.
    game->Down(game.Tile(0, 0).at);
    EXPECT_FALSE(Run().TurnIsOn);
    game->Up();
    // The pause menu is opened and closed over every tip before its forward control is pressed, so
    // the tip has to be intact afterwards and the clock unchanged.
    game->Key(KeyCode::Escape);
    EXPECT_TRUE(game->CanClick("Resume"));
    game->Key(KeyCode::Escape);
    EXPECT_EQ(Run().time, clock);
    game->Click(tip.forward);
  }
  // After the last tip nothing may stay raised or pointed at, and the tutorial must be available
  // for another replay.
  EXPECT_THAT(Lifted(game), IsEmpty());
  EXPECT_THAT(PointedAt(game), IsEmpty());
  EXPECT_TRUE(game->CanClick("Tutorial"));
  EXPECT_EQ(ParseJsonObject(game.folder.Read("Settings.json"))["showtutorial"], true);
}

TEST(Tutorial, ANewPlayerIsTaughtOnceInTheChosenLanguageAndResumesInALaterRun) {
  for (const auto& [choice, mode, resume] : {std::tuple("okButton", Mode::Normal, "Continue"),
                                             std::tuple("language:uk", Mode::TimeTrial, "Продовжити"),
                                             std::tuple("language:ru", Mode::Normal, "Продолжить")}) {
    SCOPED_TRACE(choice);
    TestGame game;
    game.ForgetPlayer();
    game->Click(choice);
    game.NewGame(mode);
    ExpectText(game, 0);
    EXPECT_THAT(UsableControls(game), ElementsAre("CloseTip"));
    game->Click("CloseTip");
    // The first boss tip does not follow at once when the opening panel closes, so the test waits
    // for its forward control.
    game.WaitUntil([&] { return game->CanClick("NextTip:2"); });
    ReadAllTips(game, mode);
    // The tip that shows a hint on the board must not use up one of the player's three.
    EXPECT_EQ(ReadCounter(TestGame::Stored().hint), 3);

    game.PlayTurn();
    const int score = TestGame::Score();
    game->Click("Pause");
    EXPECT_THAT(game->Texts(), Contains(resume));
    game->Click("Quit");
    game.Kill();
    game.Resume(mode);
    EXPECT_EQ(TestGame::Score(), score);
    EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
  }
}

TEST(Tutorial, ClosingTheOpeningPanelEarlyFreesPlayUntilTheBossStandsReady) {
  TestGame game;
  // The file names a language but says nothing about the tutorial, so the language is settled
  // while the tutorial still counts as unseen.
  game.folder.Write("Settings.json", R"({"language":"en"})");
  game.OpenPanel(Mode::Normal);
  game->Click("NormalModeNewGame");
  EXPECT_TRUE(vuzevoz::Run().GameIsPaused);
  game->Click("CloseTip");
  EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("Close Tip"));
  // Play is free after the early close until the game pauses itself again. At that moment the boss
  // must have stopped moving and the first tip must show.
  game.WaitUntil([] { return vuzevoz::Run().GameIsPaused; });
  EXPECT_FALSE(vuzevoz::Run().bossMove);
  ExpectText(game, 1);
}

TEST(Tutorial, AResumedGameOpensOnTheBossTipUnlessNoBossIsLeft) {
  TestGame game;
  game.folder.Write("Settings.json", R"({"language":"en"})");
  // At level 9 there is no boss to point at, so the game opens without a tip and the tutorial is
  // kept for the next game, which does have one.
  game.Resume({.level = 9, .damage = 400'000});
  EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
  game->Click("Pause");
  game->Click("Menu");

  game.Resume({.mode = Mode::TimeTrial, .level = 8, .damage = 279'900});
  ReadAllTips(game, Mode::TimeTrial);
}

TEST(Tutorial, BothItsControlsAreLockedOnBothWaysIntoTheFinalLevel) {
  TestGame game({.fps = 20});
  const auto expectLocked = [&game] {
    // This helper leaves the pause menu open, so the steps after it must begin with one of the
    // menu's buttons.
    EXPECT_FALSE(game->CanClick("Tutorial"));
    game->Click("Pause");
    EXPECT_FALSE(game->CanClick("turorial_button"));
  };
  // The save is 101 damage short of the 400,000 at which the last boss falls, so a single turn
  // leads into the final level. The second way in is to resume the game saved there.
  game.Resume({.level = 8, .damage = 399'899});
  game.PlayTurn();
  expectLocked();
  game->Click("Resume");
  // The lock is checked once right after the winning turn and once more when the boss's movement
  // has ended, since that ending must not unlock anything.
  game.WaitUntil([] { return !vuzevoz::Run().bossMove; });
  expectLocked();
  game->Click("Menu");
  game.Resume();
  expectLocked();
}

TEST(Tutorial, TipsThatWaitForATurnAreDroppedIfItBeatsTheLastBoss) {
  TestGame game;
  game.Resume({.level = 8, .damage = 399'870});
  Drag(*game, game.ChainOf({{0, 4}, {1, 4}}));
  // The tutorial is requested between the two short chains, with 130 damage still to go. Its tips
  // are therefore waiting when the boss falls, and must neither appear nor pause the final level.
  game->Click("Tutorial");
  game.PlayTurn(game.ChainOf({{0, 0}, {1, 0}}));
  game->Wait(1);
  ASSERT_EQ(TestGame::Stored().level, 9);
  EXPECT_FALSE(game->CanClick("NextTip:2"));
  EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
}

TEST(Tutorial, TheDisplaysButtonReplaysItAfterTheRunningTurn) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, LongestChain(game->Tiles()));
  game->Click("Tutorial");
  // The request is accepted during the turn but shows no tip yet. The first one appears only after
  // the turn is done, within 0.4 seconds.
  EXPECT_FALSE(game->CanClick("NextTip:2"));
  game->Wait(0.4);
  ReadAllTips(game, Mode::Normal);
  EXPECT_EQ(game.Events("Button_click").back()["Button"], "Tutorial");
}

TEST(Tutorial, AReplayFromThePauseMenuInTheMiddleOfTheTipsStartsClean) {
  for (const int stopAt : {3, 7, 8, 9}) {
    SCOPED_TRACE(stopAt);
    TestGame game;
    game.Resume({.mode = Mode::TimeTrial});
    game->Click("Tutorial");
    for (const Tip& tip : TipsOf(Mode::TimeTrial)) {
      // Only tips below the chosen number are passed, so the walk halts on that tip with its own
      // objects raised. Stopping at 7, for instance, leaves the tiles lifted and the hint drawn,
      // and the replay's first tip must show the boss alone.
      if (tip.number < stopAt) game->Click(tip.forward);
    }
    game->Key(KeyCode::Escape);
    game->Click("turorial_button");
    ReadAllTips(game, Mode::TimeTrial);
  }
}

}  // namespace
}  // namespace vuzevoz
