/*
 * Runs time trials frame by frame and checks the clock, the time that chains earn, what is saved
 * and how the game ends. Run().time holds the seconds left plus the run's id, so the tests take
 * the id off or add it, while the save holds the bare seconds.
 */
#include "BuildSettings.h"
#include "board/Timer.h"
#include "screens/Pause.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;

void Restart(TestGame& game) {
  for (const char* name : {"Pause", "RestartLayer", "Restart:true"}) game->Click(name);
}

class UntouchedTimeTrial : public testing::TestWithParam<std::pair<int, int>> {};

// A float near 99'999 moves in steps of 1/128 s, wider than a frame of 1/360 s, so small amounts
// taken off such a sum could be lost. The cap of 130 seconds ends the loop if the clock stands
// still.
TEST_P(UntouchedTimeTrial, LastsTwoMinutes) {
  const auto [fps, id] = GetParam();
  TestGame game({.fps = static_cast<double>(fps)});
  game.OpenPanel(Mode::TimeTrial);
  vuzevoz::Run().id = id;
  game->Click("TimeModeNewGame");
  game.WaitUntil([] { return vuzevoz::Run().starttimer; });

  int frames = 0;
  for (; !vuzevoz::Run().EndGameT && frames < 130 * fps; ++frames) game->Frame();
  EXPECT_NEAR(static_cast<double>(frames) / fps, 120, 0.1);
  EXPECT_NEAR(vuzevoz::Run().playedTime, 120, 0.1);
}

// The larger the id, the fewer digits of the sum are left for the fraction of a second.
INSTANTIATE_TEST_SUITE_P(FrameRatesAndIds, UntouchedTimeTrial,
                         testing::Values(std::pair(30, 10'000), std::pair(60, 99'999), std::pair(144, 65'500),
                                         std::pair(360, 99'999)),
                         [](const auto& test) { return std::to_string(test.param.first); });

TEST(Clock, ShowsWholeMinutesAndPaddedWholeSeconds) {
  TestGame game({.fps = 10});
  game.Resume({.mode = Mode::TimeTrial, .seconds = 125.45F});
  for (const auto& [left, text] :
       {std::pair(125.5, "2:05"), {120.0, "1:59"}, {61.0, "1:00"}, {10.3, "0:10"}, {10.0, "0:09"}}) {
    // The wait ends just below the limit, and the text rounds down: a little under 120 reads 1:59
    // and a little under 61 reads 1:00.
    game.WaitUntil([limit = left] { return vuzevoz::Run().SecondsLeft() < limit; }, 120);
    EXPECT_THAT(game->Texts(), Contains(text));
  }
}

TEST(Clock, EachTileOfAChainEarnsTimeByTheBoardsSize) {
  for (const auto& [width, perTile] : {std::pair(5, 0.7), {6, 0.75}, {7, 0.8}, {8, 0.85}, {9, 0.9}}) {
    TestGame game;
    game.Resume({.mode = Mode::TimeTrial, .rows = SavedGame::Staircase(width)});
    game.PlayTurn(game.ChainOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // Time left and time played add up to 120 however long the turn takes, so the surplus is what
    // the chain earned, such as 4 * 0.7 = 2.8 at width 5.
    EXPECT_NEAR(vuzevoz::Run().SecondsLeft() + vuzevoz::Run().playedTime, 120 + 4 * perTile, 1e-4) << width;
  }
}

TEST(Clock, NormalGamesAndTheirReloadsLeaveTheTimeTrialsSecondsAlone) {
  TestGame game;
  game.WriteSave(SavedGame{.mode = Mode::TimeTrial, .seconds = 77}.ToRecord());
  game.NewGame(Mode::Normal);
  for (int round = 0; round < 2; ++round) {
    game.PlayTurn();
    Restart(game);
    game.WaitUntil([] { return !vuzevoz::Run().zeroMove; });
    EXPECT_EQ(vuzevoz::Run().time, 77 + vuzevoz::Run().id);
  }
  game.Relaunch();
  EXPECT_EQ(game.ReadSave().at("time"), 77);
  game.Resume(Mode::TimeTrial);
  EXPECT_EQ(vuzevoz::Run().time, 77 + vuzevoz::Run().id);
}

TEST(Clock, ASaveBetweenARestartAndItsNewScreenStoresTheFullTwoMinutes) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial, .seconds = 30});
  game->Click("Pause");
  // The restart is called directly and followed at once by the relaunch, so no frame of the new
  // screen can set the time first.
  game.Find<Pause>().Restart(true);
  game.Relaunch();
  EXPECT_EQ(game.ReadSave().at("time"), 120);
}

// The chain is still held when the last second ends, so its later release must add nothing.
TEST(Clock, RunningOutDropsTheUnfinishedChainAndEndsTheGame) {
  TestGame game;
  game.Resume(
      {.mode = Mode::TimeTrial, .best = 900, .level = 1, .damage = 900, .seconds = 1, .playedTime = 9});
  Trace(*game, game.ChainOf({{0, 0}, {1, 0}}));
  game->Wait(2);
  game->Up();

  EXPECT_EQ(TestGame::Score(), 100);
  EXPECT_FALSE(vuzevoz::Run().TurnIsOn);
  EXPECT_FALSE(game.Find<Timer>().timerText->ActiveSelf());
  EXPECT_EQ(game.Find<ui>().NoTimeScore->text, "100");
  EXPECT_EQ(game.Find<ui>().NoTimeHiScore->text, "900");
  EXPECT_EQ(game.ReadSave().at("EndGameT"), true);
  const Json event{
      {"width", "5"}, {"Why", "no time"}, {"level", "1"}, {"GameMode", "timetrial"}, {"score", 100}};
  EXPECT_THAT(game.Events("EndGame"), testing::ElementsAre(event));
  const Json leaderboards = ParseJsonObject(game.folder.Read("services/leaderboards.json"));
  // Nine seconds played before and one more now make about 10'000 milliseconds. The margin allows
  // for the length of the last frame.
  EXPECT_NEAR(leaderboards.at(GPGSIds::leaderboard_play_time_time_limit_mode).at(0).get<double>(), 10'000,
              20);
  EXPECT_EQ(leaderboards.at(GPGSIds::leaderboard_top_score__time_limit_mode).at(0), 900);

  game->Click("Restart:true");
  game.WaitUntil([] { return vuzevoz::Run().starttimer; });
  EXPECT_NEAR(vuzevoz::Run().time - vuzevoz::Run().id, 120, 0.02);
  // The restarted game must not report the old ending again.
  EXPECT_EQ(game.Events("EndGame").size(), 1U);
}

}  // namespace
}  // namespace vuzevoz
