/*
 * Loads saved games into a simulated run and checks what holds play and what the in-game display
 * shows. A hold is tested by touching a tile, letting a second pass and comparing the run's two
 * times, so the panel under test must already be open and the tile at (0, 0) present. The tests
 * share the global run state reached through vuzevoz::Run() as well as the game object, and a
 * panel is often covered by the pause menu and uncovered again to prove that its hold survives.
 */
#include "localization/LanguageManager.h"
#include "screens/ui.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;

// For a second neither the clock nor the board takes any notice of time or pointer.
void ExpectHeld(TestGame& game) {
  // Both times are copied before the touch, because the comparisons after the wait are exact and
  // even one frame of running time would fail them.
  const double time = vuzevoz::Run().time;
  const double played = vuzevoz::Run().playedTime;
  game->Down(game.Tile(0, 0).at);
  EXPECT_FALSE(game.Tile(0, 0).selected);
  game->Up();
  game->Wait(1);
  EXPECT_TRUE(vuzevoz::Run().GameIsPaused);
  EXPECT_EQ(vuzevoz::Run().time, time);
  EXPECT_EQ(vuzevoz::Run().playedTime, played);
}

// Escape has to open the pause menu, since the click on Resume needs that button to be usable.
void PauseAndResume(TestGame& game) {
  game->Key(KeyCode::Escape);
  game->Click("Resume");
}

// The sequence is the time-trial one. It goes through tip3NextTime and tip6Next and includes the
// steps to tips 5 and 10, so the game must have been resumed in that mode with the first tip open.
void FinishTutorial(TestGame& game) {
  for (const char* forward : {"NextTip:2", "NextTip:3", "tip3NextTime", "NextTip:5", "NextTip:6", "NextTip:7",
                              "NextTip:8", "tip6Next", "NextTip:10"})
    game->Click(forward);
}

TEST(Holds, NothingRestartsAGameThatIsStuckOrOver) {
  // The number of endings is the count of EndGame events expected at every check, so pausing,
  // resuming or coming back to the app must not report a second end.
  struct Case {
    const char* panel;
    SavedGame saved;
    std::size_t endings;
  };
  const Mode mode = Mode::TimeTrial;
  const auto stuck = SavedGame::NoMoves();
  // The same dead board gives two outcomes. With a refill left the game is only stuck and reports
  // no end. With no refills and the ad refill used up it is over and reports one. The last case
  // ends by running out its 0.01 seconds.
  const std::vector<Case> cases{
      {"no move", {.mode = mode, .rows = stuck}, 0},
      {"end", {.mode = mode, .rows = stuck, .refills = 0, .adRefillUsed = true}, 1},
      {"time-out", {.mode = mode, .seconds = 0.01F}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.panel);
    TestGame game({.fps = 20});
    game.Resume(test.saved);
    const auto expectStopped = [&] {
      ExpectHeld(game);
      EXPECT_EQ(game->GetEngine().world.clock.timeScale, 0);
      EXPECT_TRUE(game->BannerShows());
      EXPECT_EQ(game.Events("EndGame").size(), test.endings);
    };
    Drag(*game, game.ChainOf({{0, 0}}));
    expectStopped();

    PauseAndResume(game);
    expectStopped();

    // Leaving the app and returning must bring up the pause menu, as Resume is clicked next. Its
    // tutorial button stays locked while the game is stuck or over.
    game->Away();
    game->Return();
    EXPECT_FALSE(game->CanClick("turorial_button"));
    game->Click("Resume");
    expectStopped();
    // Only the stuck case goes on, because the other two have no game left to continue. After the
    // refill the pause menu offers the tutorial again, which shows that the stuck state was
    // lifted.
    if (test.endings > 0) continue;

    game->Click("RefillButtonLayer");
    game->Key(KeyCode::Escape);
    EXPECT_TRUE(game->CanClick("turorial_button"));
  }
}

TEST(Holds, TheNoMovePanelOutlastsADeclinedOrFailedAdAndLeadsToThePauseMenu) {
  TestGame game;
  // The failure is set for showing an ad, not for loading one, so AdsStart reaches the point of
  // showing and has to fall back to the panel. AdsConfirmHide covers the player who declines.
  game->Fail("ad-show", true);
  game.Resume({.mode = Mode::TimeTrial, .rows = SavedGame::NoMoves(), .refills = 0});
  Drag(*game, game.ChainOf({{0, 0}}));
  for (const char* answer : {"AdsConfirmHide", "AdsStart"}) {
    SCOPED_TRACE(answer);
    game->Click("AdRefillButtonLayer");
    game->Click(answer);
    ExpectHeld(game);
    EXPECT_EQ(game->GetEngine().world.clock.timeScale, 0);
    EXPECT_TRUE(game->BannerShows());
  }
  game->Click("PauseClick");
  EXPECT_TRUE(game->CanClick("RestartLayer"));
}

TEST(Holds, DialogNoticeAndTutorialHoldTheGameUntilTheyThemselvesClose) {
  TestGame game({.fps = 20});
  game.Resume({.mode = Mode::TimeTrial});
  const auto expectHeldUntil = [&](const std::function<void()>& close) {
    // The pause menu is opened and closed over the notice first. Resume must not release a hold
    // that belongs to the panel underneath.
    PauseAndResume(game);
    ExpectHeld(game);
    close();
    const double time = vuzevoz::Run().time;
    game->Frame();
    // Time counts down in a time trial, so a smaller value after one frame proves that play has
    // started again.
    EXPECT_LT(vuzevoz::Run().time, time);
  };
  game->Click("DamageX2Button");
  expectHeldUntil([&] { game->Click("AdsConfirmHide"); });

  game->Click("Tutorial");
  expectHeldUntil([&] { FinishTutorial(game); });

  // With this flag set, the same button leads to the notice that an ad is loading, and the
  // confirmation layer must stay hidden.
  vuzevoz::Run().adsAlreadyLoading = true;
  game->Click("DamageX2Button");
  EXPECT_FALSE(game.Find<ui>().AdsConfirmLayer->ActiveSelf());
  expectHeldUntil([&] { game->Click("AdsAlreadyLoadingClose"); });
}

TEST(Holds, ANoticeThatClosesUnderThePauseMenuReleasesNothing) {
  for (const char* entry : {"", "RestartLayer", "Setting"}) {
    SCOPED_TRACE(entry);
    TestGame game({.fps = 20});
    game.Resume({.mode = Mode::TimeTrial});
    game->Click("Pause");
    if (*entry != '\0') game->Click(entry);
    // The close method is called directly because the pause menu is on top at this moment. The
    // hold checked next is the menu's own.
    game.Find<ui>().AdsAlreadyLoadingClose();
    ExpectHeld(game);
  }
}

TEST(Display, EachOfferAsksItsOwnQuestionAndAnAdThatIsNotReadyBlocksNoLaterOne) {
  // Level 0 offers double damage, while level 9, where no boss is left, offers double score
  // instead. Zero hints and refills bring up the ad versions of those two buttons.
  for (const int level : {0, 9}) {
    TestGame game;
    game->Fail("ad-load", true);
    game.Resume({.mode = Mode::TimeTrial, .level = level, .hints = 0, .refills = 0});
    for (const auto& [button, key] : {level == 0 ? std::pair("DamageX2Button", "ads_confirm_damage")
                                                 : std::pair("ScoreX2Button", "ads_confirm_score"),
                                      {"AdHintButton", "ads_confirm_hint"},
                                      {"AdRefillButton", "ads_confirm_refill"},
                                      {"PlusTimeButton", "ads_confirm_plustime"}}) {
      game->Click(button);
      EXPECT_THAT(game->Texts(), Contains(LocalText(key))) << key;
      game->Click("AdsStart");
      // Each failed load must leave the game unpaused, or the next button in the loop could not be
      // clicked.
      EXPECT_FALSE(vuzevoz::Run().GameIsPaused);
    }
  }
}

TEST(Display, AnUnknownOfferIsLoggedAndAsksForNoAd) {
  TestGame game;
  game.Resume(SavedGame{});
  // "Hint" is not one of the known offers. Showing it and then pressing start must log exactly two
  // errors, and the ordinary hint button must remain usable.
  game.Find<ui>().AdsConfirmShow("Hint");
  game->Frame();
  game->Click("AdsStart");
  game->Wait(0.1);
  EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre("not found button", "not found button"));
  EXPECT_TRUE(game->CanClick("HintButton"));
}

TEST(Display, TheLifeBarShowsWhatIsLeftOfTheCurrentBoss) {
  TestGame game;
  // Damage adds up over all bosses. The first 900 belong to the boss of level 0, so 750 count
  // against this one: 3000 - 750 = 2250, which is 0.75 of the bar.
  game.Resume({.level = 1, .damage = 900 + 750});
  ui& display = game.Find<ui>();
  const auto bar = display.LifeBar->Get<Image>();
  EXPECT_EQ(display.lifeText->text, "2250");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75F);

  // Here 3910 - 900 = 3010 exceeds the boss's 3000 by 10. The text shows the negative rest, while
  // the bar stops at empty.
  display.BossHealth(3910, 1);
  EXPECT_EQ(display.lifeText->text, "-10");
  EXPECT_EQ(bar->FillAmount(), 0);

  // Past the last boss the bar is hidden and the text is left as it was, so it still reads -10.
  display.BossHealth(0, 9);
  EXPECT_FALSE(display.LifeBarBackground->ActiveSelf());
  EXPECT_EQ(display.lifeText->text, "-10");
}

TEST(Display, LampsGoOffAtOnceAndComeOnOneByOneInGameTime) {
  TestGame game;
  game.Resume(SavedGame{});
  ui& display = game.Find<ui>();
  const auto lit = [&] {
    // A lamp counts as lit only at its full radius of 7.5, so one that is still growing is not
    // included.
    return std::ranges::count_if(display.Lights, [](const auto& lamp) { return lamp->outerRadius == 7.5F; });
  };
  game->Click("Pause");
  // The routine starts while the pause menu is open. Two seconds of waiting may put the lamps out
  // but must not light one, because lighting follows game time.
  display.StartRoutine(display.LightsOnOff(false));
  game->Wait(2);
  EXPECT_EQ(lit(), 0);

  game->Click("Resume");
  game->Wait(0.4);
  EXPECT_EQ(lit(), 0);
  for (int count = 1; count <= std::ssize(display.Lights); ++count) {
    // The wait accepts one exact count at a time, so two lamps coming on together would skip a
    // value and fail.
    game.WaitUntil([&] { return lit() == count; }, 0.55);
  }
  EXPECT_EQ(display.Lights_sprite.back()->color, ui::lampColor);
}

TEST(Display, TheDevelopersJumpLandsOnTheLastBossAtFullHealth) {
  TestGame game;
  game.Resume(SavedGame{});
  game.Find<ui>().CheatLvlDamage();
  // The jump must survive a relaunch, so the level and the boss's health are read from a game that
  // was resumed afterwards.
  game.Relaunch();
  game.Resume();
  EXPECT_EQ(vuzevoz::Run().levelN, 8);
  EXPECT_EQ(game.Find<ui>().lifeText->text, "120000");
}

}  // namespace
}  // namespace vuzevoz
