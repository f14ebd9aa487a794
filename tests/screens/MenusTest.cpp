// The main menu, the pause menu and their two settings panels.
#include "audio/AudioManager.h"
#include "screens/MainMenu.h"
#include "screens/SettingsPanel.h"
#include "state/Settings.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Clicks = std::vector<std::string>;

void Click(TestGame& game, const Clicks& names) {
  for (const std::string& name : names) game->Click(name);
}

// This is the platform's time scale, which is separate from the GameIsPaused flag. In a running
// turn the pause menu can be open while time still moves, so Playing checks both.
bool Frozen() { return Platform().world.clock.timeScale == 0; }
bool Playing(TestGame& game) { return game->Screen() == "Main" && !Run().GameIsPaused && !Frozen(); }

Clicks ReportedButtons(const TestGame& game) {
  Clicks buttons;
  for (const Json& event : game.Events("Button_click")) buttons.push_back(event.at("Button"));
  return buttons;
}

// One frame is run before the file is read, so a score submitted by the preceding click has a
// chance to arrive. The result holds every entry of that board in order, which lets callers detect
// double submissions.
std::vector<std::int64_t> Leaderboard(TestGame& game, const std::string& id) {
  game->Frame();
  return ParseJsonObject(game.folder.Read("services/leaderboards.json")).at("leaderboard_" + id);
}

TEST(MainMenu, ANewGameAsksFirstAndThenResetsItsModeButNotTheBestScore) {
  TestGame game;
  Json record = SavedGame{.mode = Mode::TimeTrial,
                          .best = 9000,
                          .level = 2,
                          .damage = 4000,
                          .hints = 0,
                          .refills = 0,
                          .doubledTurns = 7,
                          .adRefillUsed = true,
                          .seconds = 12,
                          .playedTime = 83.4567F,
                          .cooldown = 20}
                    .ToRecord();
  // Both modes share one record under different keys. The normal game with 55 points is merged in
  // so that the test can show that resetting the time trial leaves it alone.
  record.update(SavedGame{.score = 55}.ToRecord());
  game.WriteSave(record);
  game.OpenPanel(Mode::TimeTrial);
  EXPECT_THAT(game->Texts(), Contains("5×5"));
  // The size is changed before the question is asked. Answering no must keep both the old game and
  // the chosen 8, and the new game then uses it.
  game->Set("size_dropT", 8);
  Click(game, {"TimeModeNewGame", "TimeModeNewGameNO"});
  EXPECT_TRUE(game->CanClick("ResumeT"));
  EXPECT_THAT(game->Texts(), Contains("8×8"));
  Click(game, {"TimeModeNewGame", "TimeTrialModeStart"});

  const ModeFields now = TestGame::Stored();
  std::vector<int> counters;
  for (const std::string& counter : {now.score, now.hiScore, now.hint, now.refill, now.turnx2, now.damage,
                                     vuzevoz::Run().turnTime, vuzevoz::Run().scoreN})
    counters.push_back(ReadCounter(counter));
  // In order: the score is cleared, the best of 9000 stays, hints return to 3 and refills to 1,
  // and doubled turns, damage and the cooldown go to 0. The last value is the normal game's 55,
  // untouched.
  EXPECT_THAT(counters, ElementsAre(0, 9000, 3, 1, 0, 0, 0, 55));
  EXPECT_EQ(std::tuple(now.width, now.height, now.level, now.AdReward), std::tuple(8, 8, 0, false));
  // The stored time is offset by the run's id, so a full clock of 120 seconds reads as 120 plus
  // that id.
  EXPECT_EQ(vuzevoz::Run().time, 120 + vuzevoz::Run().id);
  EXPECT_EQ(vuzevoz::Run().playedTime, 0);
  // The played time of the replaced game is submitted in whole milliseconds: 83.4567 seconds
  // become 83456.7 and round to 83457.
  EXPECT_THAT(Leaderboard(game, "play_time_time_limit_mode"), ElementsAre(83457));
  EXPECT_THAT(Leaderboard(game, "top_score__time_limit_mode"), ElementsAre(9000));
  EXPECT_EQ(JsonText(game.Events("StartGame")), R"([{"width":"8","language":"en","GameMode":"timetrial"}])");
}

TEST(MainMenu, AGameWithoutPointsOrOneThatHasEndedIsReplacedWithoutTheQuestion) {
  // Two changes make the question unnecessary: a score of 0 and a game already marked as ended. In
  // both, the best score of 100 is what reaches the leaderboard, even when the current score is 0.
  for (const Json& change : {Json{{"scoreN", MakeCounter(0)}}, Json{{"EndGameN", true}}}) {
    TestGame game;
    Json record = SavedGame{}.ToRecord();
    record.update(change);
    game.WriteSave(record);
    game.OpenPanel(Mode::Normal);
    EXPECT_FALSE(game->CanClick("ResumeN"));
    game->Click("NormalModeNewGame");
    EXPECT_TRUE(Playing(game));
    EXPECT_FALSE(vuzevoz::Run().EndGameN);
    EXPECT_THAT(Leaderboard(game, "top_score__normal_mode"), ElementsAre(100));
  }
}

TEST(MainMenu, ASecondBackPressQuitsOnlyWhileTheHintShows) {
  TestGame game;
  game->Key(KeyCode::Escape);
  // After 2.1 seconds the hint from the first press is gone, so the second press only shows it
  // again. The third comes 1.9 seconds later, while it is still up, and quits.
  game->Wait(2.1);
  game->Key(KeyCode::Escape);
  EXPECT_FALSE(game->HasQuit());
  game->Wait(1.9);
  game->Key(KeyCode::Escape);
  EXPECT_TRUE(game->HasQuit());
}

TEST(MainMenu, EveryPanelHearsTheBackKeyAndHasAWayOutForThePointer) {
  struct Panel {
    Clicks wayIn;
    // A control that must be clickable after the back key. For the new-game and cloud questions it
    // is a button of the question itself, because back leaves these open and only shows the exit
    // hint.
    std::string afterBack;
    Clicks wayOut;
    bool showsHint = true;
  };
  const std::vector<Panel> panels{
      {{"NormalMode"}, "NormalMode", {"Menu"}},
      {{"TimeMode"}, "NormalMode", {"Menu"}},
      {{"NormalMode", "NormalModeNewGame"}, "NormalModeStart", {"NormalModeNewGameNO", "Menu"}},
      {{"TimeMode", "TimeModeNewGame"}, "TimeTrialModeStart", {"TimeModeNewGameNO", "Menu"}},
      {{"Setting"}, "NormalMode", {"Menu"}},
      {{"Setting", "lang_drop"}, "NormalMode", {"lang_drop:0", "Menu"}},
      {{"cloudLoad"}, "ReWrite:true", {"ReWrite:false"}},
      {{"leaderBoard"}, "NormalMode", {"ServiceClose"}, false},
      {{"achievement"}, "NormalMode", {"ServiceClose"}, false},
  };
  TestGame game;
  // Both modes need a saved game with points here, or the new-game buttons would start at once
  // instead of asking.
  Json record = SavedGame{}.ToRecord();
  record.update(SavedGame{.mode = Mode::TimeTrial}.ToRecord());
  game.WriteSave(record);
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.wayIn.back());
    const auto go = [&](const Clicks& clicks) {
      Click(game, clicks);
      game->Frame();
    };
    // The exit hint of the previous panel must have run out. Otherwise the back key below would
    // count as the second press and quit the game.
    game->Wait(2.1);
    go(panel.wayIn);
    EXPECT_FALSE(game->CanClick("NormalMode"));
    // The panel is entered twice: the first round proves the way out by pointer, the second leaves
    // it open for the back key.
    go(panel.wayOut);
    go(panel.wayIn);
    game->Key(KeyCode::Escape);
    EXPECT_TRUE(game->CanClick(panel.afterBack));
    EXPECT_EQ(game.Find<MainMenu>().ExitLabel->ActiveSelf(), panel.showsHint);
    // Panels that ignored the back key are closed by pointer, so the next round starts from the
    // main menu.
    if (!game->CanClick("NormalMode")) go(panel.wayOut);
  }
  EXPECT_THAT(ReportedButtons(game),
              testing::IsSupersetOf({"CloudLoad", "ShowLeaderBoard", "ShowAchievement"}));
  // Opening and leaving all these panels must not change the saved games.
  EXPECT_EQ(game.ReadSave(), record);
}

TEST(PauseMenu, EveryPanelHearsTheBackKeyAndHasAWayOutForThePointer) {
  struct Panel {
    SavedGame saved;
    Clicks wayIn;
    Clicks wayOut;
  };
  // Both boards are dead and have no refills. The unused ad refill keeps the first one waiting for
  // the player's choice, while the second has lost.
  const SavedGame stuck{.rows = SavedGame::NoMoves(), .refills = 0};
  const SavedGame lost{.rows = SavedGame::NoMoves(), .refills = 0, .adRefillUsed = true};
  const std::vector<Panel> panels{
      {{}, {"Pause", "RestartLayer"}, {"Restart:false", "Resume"}},
      {{}, {"Pause", "Setting"}, {"Menu", "Resume"}},
      {{}, {"DamageX2Button"}, {"AdsConfirmHide"}},
      {{.rows = SavedGame::NoMoves()}, {}, {"RefillButtonLayer"}},
      {stuck, {}, {"PauseClick", "Menu"}},
      {lost, {}, {"Menu"}},
      {lost, {}, {"Restart:true"}},
      {{.mode = Mode::TimeTrial, .seconds = 0.01F}, {}, {"Restart:true"}},
  };
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.wayOut.front());
    TestGame game;
    game.Resume(panel.saved);
    // Rows without a way in expect their panel to be up after this touch alone, so it has to come
    // before the clicks.
    game->Down(game.Tile(0, 0).at);
    game->Up();
    Click(game, panel.wayIn);
    EXPECT_FALSE(Playing(game));

    // A way out that ends in Resume marks a panel opened from the pause menu. There the first back
    // press returns to the menu and the second to play. Elsewhere the first lays the menu over the
    // panel and the second uncovers the panel, so play stays stopped and its way out is usable
    // again.
    const bool belongsToPause = panel.wayOut.back() == "Resume";
    game->Key(KeyCode::Escape);
    EXPECT_TRUE(game->CanClick("Resume"));
    game->Key(KeyCode::Escape);
    EXPECT_EQ(Playing(game), belongsToPause);
    EXPECT_EQ(game->CanClick(panel.wayOut.front()), !belongsToPause);

    // The back key has already closed these panels and resumed play, so they must be opened again
    // to try the pointer. The others are still open.
    if (belongsToPause) Click(game, panel.wayIn);
    Click(game, panel.wayOut);
    // Ways out through Menu end on the main menu and the rest in play. In both places the banner
    // must be gone.
    EXPECT_TRUE(Playing(game) || game->CanClick("NormalMode"));
    EXPECT_FALSE(game->BannerShows());
  }
}

TEST(PauseMenu, InATurnItShowsAtOnceButSavesAndFreezesOnlyWhenTheTurnHasEnded) {
  TestGame game;
  game.Resume(SavedGame{});
  Drag(*game, LongestChain(game->Tiles()));
  game->Key(KeyCode::Escape);
  EXPECT_TRUE(game->CanClick("Resume") && game->BannerShows());
  EXPECT_FALSE(Frozen());
  // The save still holds the 100 points the game was loaded with, although the chain has been
  // drawn. Saving now would store a turn half done.
  EXPECT_EQ(game.ReadSave()["scoreN"], MakeCounter(100));

  game->Wait(0.4);
  // By now the turn has ended, so time stands still, and the save matches both the live score and
  // the board on screen.
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(game.ReadSave()["scoreN"], vuzevoz::Run().scoreN);
  EXPECT_EQ(game.ReadSave()["loadedBoardN"], game.ShownBoard());
}

TEST(PauseMenu, AWaitingSaveNeverFreezesWhatComesAfterTheMenu) {
  // The flag tells whether the turn's points end up in the save. Resume drops the waiting save,
  // whereas the tutorial and a restart still store it.
  const std::vector<std::pair<Clicks, bool>> waysOn{
      {{"Resume"}, false}, {{"turorial_button"}, true}, {{"RestartLayer", "Restart:true"}, true}};
  for (const auto& [clicks, saves] : waysOn) {
    SCOPED_TRACE(clicks.front());
    TestGame game;
    game.Resume(SavedGame{});
    Drag(*game, LongestChain(game->Tiles()));
    game->Click("Pause");
    Click(game, clicks);
    // One second is well beyond the 0.4 in which a turn ends above, so a freeze that was still
    // waiting would have struck by now.
    game->Wait(1);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(game->BannerShows());
    // The loaded best score is 100, so a larger one in the file can only come from the turn just
    // played.
    EXPECT_EQ(ReadCounter(game.ReadSave()["hiScoreN"]) > 100, saves);
  }
}

TEST(PauseMenu, ARestartReportsTheOldGameAndDealsANewOneOfTheSameSize) {
  TestGame game;
  game.Resume({.rows = SavedGame::Staircase(6),
               .score = 4200,
               .best = 5000,
               .level = 2,
               .damage = 4000,
               .hints = 0,
               .refills = 0,
               .doubledTurns = 7,
               .adRefillUsed = true});
  // Declining must lead back to the pause menu with time still stopped, from where the restart is
  // asked for a second time.
  Click(game, {"Pause", "RestartLayer", "Restart:false"});
  EXPECT_TRUE(Frozen());
  Click(game, {"RestartLayer", "Restart:true"});

  EXPECT_TRUE(Playing(game));
  EXPECT_THAT(ReportedButtons(game), ElementsAre("NormalModeResume", "Restart_No", "Restart_Yes"));
  // There is exactly one end, and it describes the old game with its level 2 and 4200 points. The
  // leaderboard gets the best score of 5000 instead.
  EXPECT_EQ(JsonText(game.Events("EndGame")),
            R"([{"width":"6","Why":"restart","level":"2","GameMode":"normal","score":4200}])");
  EXPECT_THAT(Leaderboard(game, "top_score__normal_mode"), ElementsAre(5000));
  std::vector<int> counters;
  for (const std::string& counter : {vuzevoz::Run().scoreN, vuzevoz::Run().hiScoreN, vuzevoz::Run().hintN,
                                     vuzevoz::Run().refillN, vuzevoz::Run().turnx2N, vuzevoz::Run().damageN})
    counters.push_back(ReadCounter(counter));
  EXPECT_THAT(counters, ElementsAre(0, 5000, 3, 1, 0, 0));
  EXPECT_EQ(std::pair(vuzevoz::Run().levelN, vuzevoz::Run().AdRewardN), std::pair(0, false));
  // The new board may take a while to fill, hence the wait. A width of 6 gives 6 × 6 = 36 tiles.
  game.WaitUntil([&] { return game->Tiles().size() == 36; });
}

TEST(PauseMenu, ATimeTrialRestartSubmitsThePlayedTimeOnceAndWindsUpTheClock) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial, .seconds = 30, .playedTime = 90, .cooldown = 20});
  game->Key(KeyCode::Escape);
  Click(game, {"RestartLayer", "Restart:true"});
  EXPECT_THAT(Leaderboard(game, "play_time_time_limit_mode"), ElementsAre(90000));
  EXPECT_EQ(vuzevoz::Run().time, 120 + vuzevoz::Run().id);
  EXPECT_EQ(ReadCounter(vuzevoz::Run().turnTime), 0);

  // Fewer than 118 of 120 seconds left means that just over two have been played. The second
  // restart must submit only those, as about 2000 milliseconds, and not add them to the earlier
  // 90000.
  game.WaitUntil([] { return vuzevoz::Run().SecondsLeft() < 118; });
  game->Key(KeyCode::Escape);
  Click(game, {"RestartLayer", "Restart:true"});
  EXPECT_THAT(Leaderboard(game, "play_time_time_limit_mode"),
              ElementsAre(90000, testing::AllOf(testing::Ge(2000), testing::Le(2020))));
}

TEST(PauseMenu, BackOnTheMenuTimeRunsAndTwoFadesRaiseItsMusic) {
  TestGame game;
  game.Resume(SavedGame{});
  Click(game, {"Pause", "Menu"});
  game->Wait(1);
  const auto& sounds = game.Find<AudioManager>().sounds;
  constexpr double oneFade = 0.1;
  // The music is looked up by name and is still rising after a second. Two fades of 0.1 each give
  // the expected 0.2.
  EXPECT_NEAR(std::ranges::find(sounds, "music_menu", &Sound::name)->source->Volume(), 2 * oneFade, 0.01);
  game.Resume();
  EXPECT_TRUE(Playing(game));
}

TEST(SettingsPanels, SliderToggleMixerAndSettingsAlwaysAgree) {
  struct Step {
    // Without a value, the toggle is clicked.
    std::optional<float> slideTo;
    float volume, decibels;
  };
  // The order matters, because the last two steps click the toggle from the state left before
  // them. From -20 the first click mutes to -40 on the slider and -80 in the mixer. The second
  // unmutes to -39, just above the muted end, and not to the earlier -20.
  const std::array steps{Step{-10, -10, -10}, Step{-40, -40, -80}, Step{-20, -20, -20}, Step{{}, -40, -80},
                         Step{{}, -39, -39}};
  for (const bool inGame : {false, true}) {
    TestGame game;
    if (inGame) {
      game.Resume(SavedGame{});
      game->Click("Pause");
    }
    game->Click("Setting");
    const SettingsPanel& panel = game.Find<SettingsPanel>();
    const Settings& stored = *Settings::Instance;
    for (const bool music : {true, false}) {
      const std::string name = music ? "music" : "sfx";
      for (const Step& step : steps) {
        SCOPED_TRACE(fmt::format("in game: {}, {} at {}", inGame, name, step.volume));
        step.slideTo ? game->Set(name + "_vol", *step.slideTo) : game->Click(name + "_off");
        // The off flag is tied to the slider: it is on exactly when the volume is -40, however
        // that was reached.
        const std::pair wanted(step.volume, step.volume == -40);
        EXPECT_EQ(Platform().mixer.Decibels(music ? MixerGroup::Music : MixerGroup::Sfx), step.decibels);
        EXPECT_EQ(music ? std::pair(panel.music_vol->Value(), panel.music_off->IsOn())
                        : std::pair(panel.sfx_vol->Value(), panel.sfx_off->IsOn()),
                  wanted);
        EXPECT_EQ(
            music ? std::pair(stored.music_vol, stored.music_off) : std::pair(stored.sfx_vol, stored.sfx_off),
            wanted);
      }
    }
    game->Click("Menu");
    // Each group finished on the last step, so both are stored at -39 and switched on. The whole
    // text is compared, including the fields these panels do not touch.
    EXPECT_EQ(game.folder.Read("Settings.json"),
              R"({"music_off":false,"sfx_off":false,"music_vol":-39.0,"sfx_vol":-39.0,"language":"en",)"
              R"("showtutorial":true})");
  }
}

TEST(SettingsPanels, WhatTheBackKeySavedShowsInThePauseMenusPanelInALaterRun) {
  TestGame game;
  game->Click("Setting");
  game->Click("music_off");
  game->Set("sfx_vol", -15);
  // Leaving by the back key instead of the Menu button must also store the settings. The run is
  // then ended, so the values checked below have to come from the file.
  game->Key(KeyCode::Escape);
  game.Kill();

  game.Resume(SavedGame{});
  Click(game, {"Pause", "Setting"});
  const SettingsPanel& panel = game.Find<SettingsPanel>();
  EXPECT_TRUE(panel.music_off->IsOn());
  // Muting by the toggle was stored together with its slider position, so the panel opens at -40
  // without any further click.
  EXPECT_EQ(panel.music_vol->Value(), -40);
  EXPECT_FALSE(panel.sfx_off->IsOn());
  EXPECT_EQ(panel.sfx_vol->Value(), -15);
  EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace vuzevoz
