/*
 * Tests the sign-in behind the menu's service buttons, the leaderboards and achievements, and the
 * analytics events. The services and the analytics keep files in the test game's folder, so tests
 * plant damaged files or block them there, and read results from the files or from the screens
 * through ShownScores and ShownAsUnlocked. Results have to outlast the run, so several tests earn
 * something, end the run with Relaunch or Kill and look again. TakeEvents empties the event file,
 * so each call gives what was reported since the one before.
 */
#include "localization/LanguageManager.h"
#include "platform/core/Text.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "services/testCrash.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* leaderboardsFile = "services/leaderboards.json";
constexpr const char* achievementsFile = "services/achievements.json";

// The frame gives the sign-in time to answer and the menu time to set its buttons. Callers expect
// one value for all three buttons.
std::vector<bool> ServiceButtons(TestGame& game) {
  game->Frame();
  return {game->CanClick("leaderBoard"), game->CanClick("achievement"), game->CanClick("cloudLoad")};
}

void Click(TestGame& game, std::initializer_list<const char*> controls) {
  for (const char* control : controls) game->Click(control);
}

// Returns the last child of the root, which is the new screen as long as nothing else is added
// there after the click. Callers that read from it copy what they need before they click
// ServiceClose.
GameObject& OpenScreen(TestGame& game, const std::string& button) {
  game->Frame();
  game->Click(button);
  game->Frame();
  return *game->GetEngine().world.Root().Children().back();
}

// The figures on the leaderboards' screen, from the top.
std::vector<std::string> ShownScores(TestGame& game) {
  std::vector<std::string> scores;
  const auto labels = OpenScreen(game, "leaderBoard").AllShown<Label>();
  for (const Label* label : labels) {
    // Keeps texts such as "500" and "2:05.5" and skips those with a full stop at the end, such as
    // "1.". The cast matters because isdigit is undefined for negative values, which the bytes of
    // a non-Latin text can be.
    if (std::isdigit(static_cast<unsigned char>(label->text[0])) && !label->text.ends_with('.'))
      scores.push_back(label->text);
  }
  game->Click("ServiceClose");
  return scores;
}

// The captions of the achievements that are drawn as unlocked.
std::vector<std::string> ShownAsUnlocked(TestGame& game) {
  std::vector<std::string> captions;
  for (const Label* caption : OpenScreen(game, "achievement").AllShown<Label>()) {
    // A caption and its picture share a parent, and the picture comes first. Labels whose parent
    // begins with something else are not captions of achievements and are skipped.
    const GameObject& picture = *caption->Object().Parent()->Children().front();
    if (picture.name != "picture") continue;
    const auto figures = picture.AllShown<Sprite>();
    // A picture made of figures carries its tint on the sprites, any other on its image. The
    // default colour, meaning no tint, marks an unlocked achievement.
    const Color tint = figures.empty() ? picture.AllShown<Image>().at(0)->color : figures.front()->color;
    if (tint == Color{}) captions.push_back(caption->text);
  }
  game->Click("ServiceClose");
  return captions;
}

TEST(GameServices, EveryMenusButtonsFollowTheOneSignIn) {
  for (const bool signedIn : {true, false}) {
    TestGame game;
    game->Fail("sign-in", !signedIn);
    EXPECT_THAT(ServiceButtons(game), Each(signedIn));
    // The fault is turned round after the first answer. If the second menu signed in again it
    // would get the opposite result, so equal buttons show that the first answer is reused.
    game->Fail("sign-in", signedIn);
    game.Resume(SavedGame{});
    Click(game, {"Pause", "Menu"});
    EXPECT_THAT(ServiceButtons(game), Each(signedIn));

    auto log = game.TakeLog(LogLevel::Info);
    // Leaves just the sign-in's lines, of which there must be exactly one although two menus were
    // shown.
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("Play Services"); });
    EXPECT_THAT(log,
                ElementsAre(signedIn ? "Play Services: authenticated" : "Play Services: not authenticated"));
  }
}

TEST(GameServices, SignInThatCompletesAfterTheMenuHasGoneReachesTheNextMenu) {
  TestGame game;
  game.Resume(SavedGame{});
  // The answer is delivered by hand while a game is on and no menu is there to receive it.
  game.Find<PlayServicesGoogle>().ProcessAuthentication(SignInStatus::Success);
  Click(game, {"Pause", "Menu"});
  EXPECT_THAT(ServiceButtons(game), Each(true));
}

TEST(GameServices, UnusableFolderFailsTheSignIn) {
  for (const char* inTheWay : {"services", "services/saved-games"}) {
    TestGame game;
    // A file stands where the services need a folder, so the folder can't be made. The local save
    // must work all the same, and the file in the way must stay untouched.
    game.folder.Write(inTheWay, "a file");
    EXPECT_THAT(ServiceButtons(game), Each(false));
    EXPECT_THAT(game.TakeLog(LogLevel::Warning), Contains(HasSubstr("Can't use the folder")));
    game.NewGame();
    game.Relaunch();
    EXPECT_TRUE(game.folder.Has("FullSave.json"));
    EXPECT_EQ(game.folder.Read(inTheWay), "a file");
  }
}

TEST(GameServices, GamePlaysAndSavesWithEveryClientFailing) {
  TestGame game;
  for (const char* fault : {"sign-in", "ad-load", "ad-show", "analytics"}) game->Fail(fault, true);
  game.NewGame();
  // Asks for the help that an ad pays for while ads can neither load nor show; the game must go on
  // from there.
  Click(game, {"DamageX2Button", "AdsStart"});
  game.PlayTurn();
  const int score = TestGame::Score();
  const std::string board = game.ShownBoard();
  EXPECT_THAT(game.TakeLog(LogLevel::Error),
              Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
  game.Relaunch();
  // A failed sign-in and failed analytics must not leave even an empty folder or file behind.
  EXPECT_FALSE(game.folder.Has("services"));
  EXPECT_FALSE(game.folder.Has("analytics.jsonl"));

  game.Resume();
  EXPECT_GT(score, 0);
  EXPECT_EQ(TestGame::Score(), score);
  EXPECT_EQ(game.ShownBoard(), board);
}

TEST(GameServices, LeaderboardsKeepTheBestThreeAcrossRuns) {
  TestGame game;
  // The list keeps the three best different results: 500 goes in once although it was earned
  // twice, and 100 drops out behind 500, 400 and 300.
  for (const int best : {300, 500, 500, 100, 400}) {
    game.Resume({.best = best});
    // A restart ends the game, and that sends its result to the leaderboards.
    Click(game, {"Pause", "RestartLayer", "Restart:true"});
    game.Relaunch();
  }
  // Starting a new time trial in place of this stored one reports its figures. The playing time of
  // 125.5 seconds is shown as 2:05.5 and stored in milliseconds, as 125500.
  game.WriteSave(SavedGame{.mode = Mode::TimeTrial, .best = 250, .playedTime = 125.5F}.ToRecord());
  game.NewGame(Mode::TimeTrial);
  game.Relaunch();
  EXPECT_THAT(ShownScores(game), ElementsAre("500", "400", "300", "250", "2:05.5"));
  EXPECT_EQ(
      ParseJsonObject(game.folder.Read(leaderboardsFile)).at(GPGSIds::leaderboard_play_time_time_limit_mode),
      Json::array({125500}));
}

TEST(GameServices, AchievementsStayUnlockedAcrossRuns) {
  TestGame game;
  // The game stands just short of two marks, 100,000 points and the defeat of the first boss, so
  // that one turn passes both.
  game.Resume({.score = 99'999, .level = 1, .damage = 3899});
  game.PlayTurn();
  game->Wait(6);
  // Steps add up over calls. 99 are too few for this achievement, which must stay locked, while 60
  // + 60 = 120 unlock the next one even though they don't hit its total exactly.
  PlayServicesGoogle::IncrementAchievement(GPGSIds::achievement_score_500k, 99);
  for (const int steps : {60, 60})
    PlayServicesGoogle::IncrementAchievement(GPGSIds::achievement_score_1000k, steps);
  game.Relaunch();
  const auto unlocked = ShownAsUnlocked(game);
  EXPECT_THAT(unlocked, ElementsAre(LocalText("achievement_boss_1"), LocalText("achievement_score_1"),
                                    LocalText("achievement_score_4")));
}

TEST(GameServices, ScreenCoversTheMenuAndTakesTheBackKey) {
  TestGame game;
  for (const char* button : {"leaderBoard", "achievement"}) {
    OpenScreen(game, button);
    for (const ControlView& control : game->Controls())
      EXPECT_EQ(control.usable, control.name == "ServiceClose");
    // The key closes the screen and must stop there. If it went on to the menu, the hint about
    // leaving the game would show up.
    game->Key(KeyCode::Escape);
    EXPECT_THAT(ServiceButtons(game), Each(true));
    EXPECT_THAT(game->Texts(), testing::Not(Contains(LocalText("exit_hint"))));
  }
}

TEST(GameServices, DamagedFilesAreKeptAsideAndStartedAfresh) {
  // The files are empty, cut short, no object, or an object whose values are not lists of whole
  // numbers or counts.
  for (const std::string bytes :
       {"", "{\"a\":", "[]", R"({"a":"text"})", R"({"a":[1.5]})", R"({"a":null})"}) {
    SCOPED_TRACE(bytes);
    TestGame game;
    for (const char* file : {leaderboardsFile, achievementsFile}) game.folder.Write(file, bytes);
    EXPECT_THAT(ShownScores(game), IsEmpty());
    PlayServicesGoogle::AddScoreToLeaderboard(GPGSIds::leaderboard_top_score__normal_mode, 12);
    PlayServicesGoogle::UnlockAchievement(GPGSIds::achievement_score_50k);
    EXPECT_THAT(ShownScores(game), ElementsAre("12"));
    EXPECT_THAT(ShownAsUnlocked(game), ElementsAre(LocalText("achievement_score_0")));

    // One line for each file, although both are used several times: once a damaged file has been
    // set aside, it is not reported again.
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("leaderboards.json is damaged"),
                                                           HasSubstr("achievements.json is damaged")));
    // The old bytes must be found again unchanged beside the fresh file.
    for (const std::string file : {leaderboardsFile, achievementsFile})
      EXPECT_EQ(game.folder.Read(file + ".damaged"), bytes);
  }
}

TEST(GameServices, FilesThatCannotBeOpenedLoseNeitherOldResultsNorNewOnes) {
  TestGame game;
  const auto earn = [&game](int score, const char* achievement) {
    game->Frame();
    PlayServicesGoogle::AddScoreToLeaderboard(GPGSIds::leaderboard_top_score__normal_mode, score);
    PlayServicesGoogle::UnlockAchievement(achievement);
    game->Frame();
  };
  // Used while the files are blocked and again after the run has ended, so it checks first what is
  // held in memory and then what reached the disk.
  const auto expectBoth = [&game] {
    EXPECT_THAT(ShownScores(game), ElementsAre("34", "12"));
    EXPECT_THAT(ShownAsUnlocked(game), testing::SizeIs(2));
  };
  earn(12, GPGSIds::achievement_score_50k);
  {
    // Both files already hold the first results. While they can't be opened the new ones are kept
    // in memory, and the screens must show old and new together.
    const BlockedFile scores(game.folder.path / leaderboardsFile),
        progress(game.folder.path / achievementsFile);
    earn(34, GPGSIds::achievement_score_100k);
    expectBoth();
    EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("Can't read")));
  }
  game.Resume(SavedGame{});
  // The files can be opened again. This pause is the chance to write what was held back, since the
  // results have to be there after Kill.
  game->Click("Pause");
  game->Wait(0.1);
  game.Kill();
  expectBoth();

  // The end of a run can't wait for the file any longer, and another game may have added to it.
  const std::string unread = game.folder.Read(achievementsFile);
  {
    const BlockedFile progress(game.folder.path / achievementsFile);
    earn(56, GPGSIds::achievement_score_250k);
    // The run ends with the file still blocked. The new achievement goes into a fresh file, and
    // the one that could not be read is moved aside instead of being overwritten.
    game.Relaunch();
  }
  EXPECT_THAT(game.folder.Read(achievementsFile), HasSubstr(GPGSIds::achievement_score_250k));
  EXPECT_EQ(game.folder.Read("services/achievements.json.damaged"), unread);
}

TEST(GameServices, ABossAchievementOutlastsLeavingRightAfterTheLastBlow) {
  // The clicks that follow the pause. The empty way out stands for leaving the app without opening
  // the pause menu.
  for (const auto& wayOut :
       std::vector<std::vector<const char*>>{{"Menu"}, {"RestartLayer", "Restart:true"}, {"Quit"}, {}}) {
    SCOPED_TRACE(testing::PrintToString(wayOut));
    TestGame game;
    // The boss is so close to defeat that the one chain below finishes it.
    game.Resume({.level = 8, .damage = 399'899});
    Drag(*game, LongestChain(game->Tiles()));
    // No time passes between the blow and the way out, so leaving must itself make sure that the
    // achievement is recorded.
    wayOut.empty() ? game->Away() : game->Click("Pause");
    for (const char* control : wayOut) game->Click(control);
    game.Kill();
    const auto unlocked = ShownAsUnlocked(game);
    EXPECT_THAT(unlocked, ElementsAre(LocalText("achievement_boss_8")));
  }
}

TEST(GameServices, SavedGamesNameCannotLeaveItsFolder) {
  TestGame game;
  std::optional<SavedGameRequestStatus> status;
  // Taken literally, this name leads from services/saved-games back up to the local save in the
  // game's folder.
  game->GetEngine().gameServices->CommitSavedGame({"../../FullSave.json"}, "", "bytes",
                                                  [&](auto result, const auto&) { status = result; });
  // The optional is still empty here, which tells "not answered yet" from any status. The answer
  // arrives with the next frame.
  EXPECT_FALSE(status) << "Nothing completes inside its request";
  game->Frame();
  EXPECT_EQ(status, SavedGameRequestStatus::BadInputError);
  EXPECT_FALSE(game.folder.Has("FullSave.json"));
}

// Empties the file of events. Each comes back as its name and its parameters, in the order written.
std::vector<std::string> TakeEvents(TestGame& game) {
  std::vector<std::string> events;
  const std::string text = game.folder.Read("analytics.jsonl");
  for (const std::string_view line : Split(text, '\n')) {
    // The text ends with a line break, so the last piece is empty.
    if (line.empty()) continue;
    const Json event = ParseJsonObject(line);
    events.push_back(event.at("event").get<std::string>() + " " + JsonText(event.at("parameters")));
  }
  game.folder.Write("analytics.jsonl", "");
  return events;
}

// Gives the exact text that TakeEvents returns for a press of this button.
std::string Pressed(const std::string& button) { return R"(Button_click {"Button":")" + button + "\"}"; }
constexpr const char* bannerShown = R"(Ads {"Show":"Banner"})";

TEST(Analytics, MenuReportsItsButtonsAndNewGames) {
  TestGame game;
  // With a local save present, the cloud button asks its question. The refusal below reports
  // nothing of its own.
  game.WriteSave(SavedGame{}.ToRecord());
  for (const char* button : {"leaderBoard", "achievement"}) {
    OpenScreen(game, button);
    game->Click("ServiceClose");
  }
  Click(game, {"cloudLoad", "ReWrite:false"});
  game.NewGame(Mode::Normal, 7);
  Click(game, {"Pause", "Menu"});
  game.NewGame(Mode::TimeTrial, 9);
  EXPECT_THAT(TakeEvents(game),
              ElementsAre(Pressed("ShowLeaderBoard"), Pressed("ShowAchievement"), Pressed("CloudLoad"),
                          R"(StartGame {"width":"7","language":"en","GameMode":"normal"})", bannerShown,
                          R"(StartGame {"width":"9","language":"en","GameMode":"timetrial"})"));
}

TEST(Analytics, GameReportsHelpsLevelsAndRestarts) {
  TestGame game;
  // The damage is just below what the first level takes, so the next turn moves the game to level
  // 2. The 6 comes back as the width in the last event.
  game.Resume({.rows = SavedGame::Staircase(6), .level = 1, .damage = 3899});
  game->Click("HintButton");
  game.PlayTurn();
  // Noted before the restart, which begins a new game and so loses this score.
  const int score = TestGame::Score();
  Click(game, {"RefillButton", "Pause", "RestartLayer", "Restart:false", "RestartLayer", "Restart:true"});
  // Width and level are reported as text, the score as a number. A refused restart is reported as
  // a button, but the game ends only with the accepted one.
  EXPECT_THAT(TakeEvents(game),
              ElementsAre(Pressed("NormalModeResume"), Pressed("Hint"),
                          R"(ChangeLevel {"To_level":"2","GameMode":"normal"})", Pressed("Refill"),
                          bannerShown, Pressed("Restart_No"), Pressed("Restart_Yes"),
                          R"(EndGame {"width":"6","Why":"restart","level":"2","GameMode":"normal","score":)" +
                              std::to_string(score) + "}"));

  game.WaitUntil([&] { return game->CanClick("Tutorial"); });
  game->Click("Tutorial");
  EXPECT_THAT(TakeEvents(game), ElementsAre(Pressed("Tutorial")));
}

TEST(Analytics, EndOfAGameIsReportedWithItsReason) {
  TestGame game;
  game.Resume({.rows = SavedGame::NoMoves(), .score = 321, .level = 4, .refills = 0, .adRefillUsed = true});
  Drag(*game, game.ChainOf({{0, 0}}));
  game->Click("Menu");
  EXPECT_THAT(
      TakeEvents(game),
      ElementsAre(Pressed("NormalModeResume"),
                  R"(EndGame {"width":"5","Why":"no match","level":"4","GameMode":"normal","score":321})",
                  bannerShown));

  // This board has no moves either, but a refill is left, so the game goes on until its single
  // second is over. The reason is therefore "no time" and not "no match".
  game.Resume({.mode = Mode::TimeTrial, .rows = SavedGame::NoMoves(), .seconds = 1});
  Drag(*game, game.ChainOf({{0, 0}}));
  game->Click("RefillButtonLayer");
  game->Wait(2);
  game->Click("Restart:true");
  EXPECT_THAT(
      TakeEvents(game),
      ElementsAre(Pressed("TimeModeResume"), bannerShown,
                  R"(EndGame {"width":"5","Why":"no time","level":"0","GameMode":"timetrial","score":100})",
                  bannerShown, Pressed("Restart_Yes")));
}

TEST(Analytics, StartsOnceAndOnlyIfItsDependenciesAreThere) {
  struct Spy final : Analytics {
    // Keeps the replaced client alive, because its answer to the check is still to come.
    std::unique_ptr<Analytics> real;
    std::vector<std::string> calls;
    // The check was made before the spy came in, so an entry here would mean a second check and
    // fail the comparison below.
    void CheckDependencies(std::function<void(DependencyStatus)>) override { calls.emplace_back("check"); }
    void SetCollectionEnabled(bool on) override { calls.push_back(fmt::format("collect {}", on)); }
    void SetSessionTimeout(std::chrono::seconds time) override {
      calls.push_back(std::to_string(time.count()));
    }
    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
  };
  for (const bool available : {true, false}) {
    TestGame game;
    game->Fail("analytics", !available);
    // The real client has been asked by now, and answers in the next frame.
    auto& client = game->GetEngine().analytics;
    auto real = std::exchange(client, std::make_unique<Spy>());
    Spy& spy = static_cast<Spy&>(*client);
    spy.real = std::move(real);
    game.Resume(SavedGame{});
    // Shows a second menu, which must not run the start-up again.
    Click(game, {"Pause", "Menu"});
    game->Frame();
    // Collection is switched on first, then the session timeout is set to 300 seconds. If the
    // dependencies are missing, neither call is made.
    const std::vector<std::string> startUp{"collect true", "300"};
    EXPECT_EQ(spy.calls, available ? startUp : std::vector<std::string>{});
  }
}

TEST(Analytics, FileIsRotatedBeforeItPassesAMegabyte) {
  TestGame game;
  const std::string line = R"({"event":"Button_click","parameters":{"Button":"Hint"}})"
                           "\n";
  // Leaves room for exactly one more line. The first event fills the file to 1,000,000 bytes and
  // stays in it. The second would pass the limit, so the full file first becomes
  // analytics.jsonl.1, in place of the older one, and the event opens a new file.
  const std::string old(1'000'000 - line.size(), '\n');
  game.folder.Write("analytics.jsonl", old);
  game.folder.Write("analytics.jsonl.1", "older");
  game->Frame();
  ReportButtonClick("Hint");
  EXPECT_EQ(game.folder.Read("analytics.jsonl.1"), "older");
  ReportButtonClick("Hint");
  // Compared with == inside EXPECT_TRUE, so that a failure doesn't print a megabyte of text.
  EXPECT_TRUE(game.folder.Read("analytics.jsonl.1") == old + line);
  EXPECT_EQ(game.folder.Read("analytics.jsonl"), line);
}

TEST(Analytics, EventThatCannotBeWrittenDoesNotStopItsButton) {
  TestGame game;
  // Writing a file below this path turns analytics.jsonl into a folder, so no event can be written
  // to it.
  game.folder.Write("analytics.jsonl/in the way", "");
  game.Resume(SavedGame{});
  EXPECT_EQ(game->Screen(), "Main");
  EXPECT_THAT(game.TakeLog(LogLevel::Warning), Contains(HasSubstr("Button_click could not be written")));
}

TEST(Analytics, TestCrashThrowsInItsFirstFrameAndEvery61stAfter) {
  TestGame game;
  World& world = game->GetEngine().world;
  EXPECT_FALSE(world.Find<testCrash>());
  // The component isn't in the world by default, as the line above checks, so the test adds it
  // itself.
  world.Instantiate({"testCrash", {}, [](GameObject& object) { object.Add<testCrash>(); }});
  std::vector<int> frames;
  // 130 frames are enough for three throws, 61 frames apart: 1, 62 and 123. Each ends up in the
  // log, and the frames go on.
  for (int frame = 1; frame <= 130; ++frame) {
    game->Frame();
    for (const std::string& text : game.TakeLog(LogLevel::Exception)) {
      EXPECT_EQ(text, "test exception please ignore");
      frames.push_back(frame);
    }
  }
  EXPECT_THAT(frames, ElementsAre(1, 62, 123));
}

}  // namespace
}  // namespace vuzevoz
