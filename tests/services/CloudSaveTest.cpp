/*
 * Tests how a game's save travels between the local FullSave.json and a single cloud copy, in both
 * directions: uploads after a pause, an end of game or a quit, and downloads started from the
 * menu. Most tests use services that keep their data in a folder, so the cloud copy is planted and
 * inspected there as a plain file; SlowServices takes their place where the moment of an answer
 * matters. A download goes through StartLoad, which clicks, and mostly on through Load, which
 * waits until the loading panel is gone and then tells success from failure.
 */
#include "screens/MainMenu.h"
#include "state/SaveSystem.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Status = SavedGameRequestStatus;

// Relative to the folder of the game under test. With a servicesFolder of its own, as in the first
// test, the same file is saved-games/Vuzevoz below that folder.
constexpr const char* cloudCopy = "services/saved-games/Vuzevoz";

// Gives the text in the form an upload stores, so that it can be planted as the cloud copy and
// compared byte for byte.
std::string Record(const SavedGame& saved) { return JsonText(saved.ToRecord()); }

// Answers the question about overwriting only if it is on the screen, so that tests with and
// without a local save can share this helper.
void StartLoad(TestGame& game) {
  game->Frame();
  game->Click("cloudLoad");
  if (game->CanClick("ReWrite:true")) game->Click("ReWrite:true");
}

// False if the menu tells the player that the load failed.
bool Load(TestGame& game) {
  StartLoad(game);
  const MainMenu& menu = game.Find<MainMenu>();
  // The panel has to be up already. Otherwise the wait below would end at once and the result
  // would describe the time before the load.
  EXPECT_TRUE(menu.Loading->ActiveSelf());
  game.WaitUntil([&] { return !menu.Loading->ActiveSelf(); }, 2);
  return !menu.Loading_failed->ActiveSelf();
}

TEST(CloudSave, GameSavedOnOneDeviceIsResumedOnAnother) {
  const TemporaryFolder services;
  // Both games get the same services folder but keep their own local files, so the second can
  // learn of the first one's game only through the cloud copy.
  TestGame first({.servicesFolder = services.path});
  first.NewGame(Mode::TimeTrial, 6);
  first.PlayTurn();
  // Score and Run take no game as an argument and answer for the one that is running, so the
  // figures are noted before the relaunch and before a second game exists.
  const int score = TestGame::Score();
  const std::string board = first.ShownBoard();
  const double seconds = vuzevoz::Run().SecondsLeft();
  first.Relaunch();
  EXPECT_EQ(services.Read("saved-games/Vuzevoz"), JsonText(first.ReadSave()));
  EXPECT_THAT(services.Read("Vuzevoz.description"), testing::StartsWith("Saved at 01/0"));

  TestGame second({.servicesFolder = services.path, .seed = 7});
  ASSERT_TRUE(Load(second));
  EXPECT_EQ(second.ReadSave(), first.ReadSave());
  EXPECT_THAT(second->Texts(), Contains("\nDataFromCloud status:Success"));
  EXPECT_THAT(second.TakeLog(LogLevel::Error), testing::ElementsAre("succes ReadFromCloud"));
  second.Resume(Mode::TimeTrial);
  EXPECT_EQ(TestGame::Score(), score);
  EXPECT_EQ(second.ShownBoard(), board);
  EXPECT_NEAR(vuzevoz::Run().SecondsLeft(), seconds, 0.05);
}

TEST(CloudSave, PauseTimeOutAndLastMoveEachUpload) {
  TestGame game;
  // An upload is a chain of requests that don't complete inside their calls, so a moment has to
  // pass before the file holds the new record.
  const auto uploaded = [&] {
    game->Wait(0.1);
    return ParseJsonObject(game.folder.Read(cloudCopy));
  };
  game.Resume({.mode = Mode::TimeTrial, .score = 77, .seconds = 1});
  game->Click("Pause");
  EXPECT_EQ(ReadCounter(uploaded().at("scoreT")), 77);
  EXPECT_THAT(game.TakeLog(LogLevel::Warning), Contains("SaveToCloudStatus Success"));
  game->Click("Resume");
  game.WaitUntil([] { return vuzevoz::Run().EndGameT; });
  EXPECT_EQ(uploaded().at("EndGameT"), true);

  game->Click("Menu");
  // The board has no moves and both the refills and the one for an ad are used up, so a press on a
  // single tile is enough to end the game.
  game.Resume({.rows = SavedGame::NoMoves(), .refills = 0, .adRefillUsed = true});
  game->Down(game.Tile(0, 0).at);
  EXPECT_EQ(uploaded().at("EndGameN"), true);
}

// The record is read when a mode's panel opens. A visit that opens no panel, or finds no readable
// file behind it, knows nothing about the player's progress and must leave the cloud copy as it
// is.
TEST(CloudSave, QuittingFromTheMenuUploadsOnlyARecordThatWasRead) {
  TestGame game;
  const std::string stored = Record({.score = 500});
  game.folder.Write(cloudCopy, stored);
  const auto visitMenu = [&](bool openPanel) {
    game->Wait(0.1);
    if (openPanel) game.OpenPanel(Mode::Normal);
    game.Relaunch();
    return game.folder.Read(cloudCopy);
  };
  EXPECT_EQ(visitMenu(false), stored);
  EXPECT_EQ(visitMenu(true), stored) << "There is no file to read";
  game.folder.Write("FullSave.json", "damaged");
  EXPECT_EQ(visitMenu(true), stored);

  game.WriteSave(SavedGame{.score = 7}.ToRecord());
  EXPECT_EQ(visitMenu(false), stored);
  // Both records leave their best score unset, so neither counts as better and the game with 7
  // points replaces the one with 500. Current scores play no part in the choice.
  EXPECT_EQ(ReadCounter(ParseJsonObject(visitMenu(true)).at("scoreN")), 7);
}

TEST(CloudSave, TheBetterGameOutlastsALostFileAndThePoorerGamesAfterIt) {
  // The local file is missing, holds a text that is no save, or decrypts to a record without any
  // fields. In all three cases the best score is known to the cloud copy alone.
  for (const std::string& remains : {std::string("none"), std::string("Zm9v"), SaveSystem::Encrypt("{}")}) {
    SCOPED_TRACE(remains);
    TestGame game;
    // The best score is far above what a single turn earns, so the games played below stay poorer
    // and their uploads are refused.
    game.folder.Write(cloudCopy, Record({.score = 500, .best = 250'000}));
    if (remains != "none") game.folder.Write("FullSave.json", remains);
    for (const Mode mode : {Mode::Normal, Mode::TimeTrial}) {
      game.NewGame(mode);
      game.PlayTurn();
      game->Click("Pause");
      game->Wait(0.1);
      EXPECT_THAT(game.TakeLog(LogLevel::Warning), Contains(HasSubstr("The cloud save was kept")));
      game.Relaunch();
    }
    ASSERT_TRUE(Load(game));
    game.Resume();
    EXPECT_EQ(TestGame::Score(), 500);
  }
}

// The best scores of the two modes are added up and compared with the local sum, here 100. 60 + 41
// = 101 is more, so the copy stays; 0 + 100 = 100 is merely equal and is replaced. Two counters of
// INT_MAX must not wrap round to a small sum. The "*" is not base64 and counts as zero, which
// leaves 0 + 101. An empty or cut-off copy can't be compared and gives way.
TEST(CloudSave, OnlyAUsableCopyWhoseBestScoresAddUpToMoreIsKept) {
  const auto bests = [](int normal, int timeTrial) {
    return JsonText({{"hiScoreN", MakeCounter(normal)}, {"hiScoreT", MakeCounter(timeTrial)}});
  };
  const std::vector<std::pair<std::string, bool>> copies{
      {bests(60, 41), true},
      {bests(INT_MAX, INT_MAX), true},
      {bests(0, 100), false},
      {JsonText({{"hiScoreN", "*"}, {"hiScoreT", MakeCounter(101)}}), true},
      {"", false},
      {bests(900, 900).substr(0, 30), false}};
  for (const auto& [copy, kept] : copies) {
    SCOPED_TRACE(copy);
    TestGame game;
    game.folder.Write(cloudCopy, copy);
    game.Resume({.best = 100});
    game->Quit();
    EXPECT_EQ(game.folder.Read(cloudCopy), kept ? copy : JsonText(game.ReadSave()));
  }
}

TEST(CloudSave, ACopyThatCannotBeOpenedIsNotTakenForAnEmptyOne) {
  TestGame game;
  // This text is no usable record, so it would be replaced if it could be read. It survives
  // because the failure to open it stops the upload.
  game.folder.Write(cloudCopy, "old");
  game.Resume(SavedGame{});
  {
    // The block ends with this scope, so that the check below can read the file again.
    const BlockedFile blocked(game.folder.path / cloudCopy);
    game->Quit();
  }
  EXPECT_EQ(game.folder.Read(cloudCopy), "old");
}

// A load replaces the local file. One that could be read is overwritten without a copy, while one
// that could not be read is first moved to FullSave.json.damaged, since nobody knows what it
// holds.
TEST(CloudSave, ALoadKeepsAsideOnlyALocalFileThatItCannotRead) {
  for (const bool readable : {true, false}) {
    TestGame game;
    game.WriteSave(SavedGame{.score = 42}.ToRecord());
    game.folder.Write(cloudCopy, Record({.score = 500}));
    // Optional, because just one of the two rounds blocks the file, and because the block must be
    // lifted by hand before ReadSave opens it.
    std::optional<BlockedFile> blocked;
    if (!readable) blocked.emplace(game.folder.path / "FullSave.json");
    game->Frame();
    game->Click("cloudLoad");
    game->Click("ReWrite:true");
    game->Wait(0.1);
    blocked.reset();
    EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), 500);
    EXPECT_EQ(game.folder.Has("FullSave.json.damaged"), !readable);
  }
}

TEST(CloudSave, BadDownloadIsAFailedLoadAndReplacesNothing) {
  TestGame game;
  game.WriteSave(SavedGame{.score = 42}.ToRecord());
  const std::string local = game.folder.Read("FullSave.json");
  EXPECT_FALSE(Load(game)) << "Nothing was ever uploaded";

  // These downloads arrive without an error and must be refused for their contents: nothing at
  // all, bytes that are not UTF-8, JSON that is no object, an object without fields, a record cut
  // short, and counters that are empty or no counters.
  for (const std::string& bytes :
       {std::string(), std::string("\xff\xfe"), std::string("[1]"), std::string("null"), std::string("{}"),
        Record({}).substr(0, 80), std::string(R"({"hiScoreN":"","hiScoreT":"","levelN":3})"),
        std::string(R"({"hiScoreN":"not a counter","hiScoreT":5})")}) {
    SCOPED_TRACE(bytes);
    // The notice of a failed load stays for two seconds. Load reads that same notice, so the one
    // from the round before has to be gone first.
    game->Wait(2.1);
    game->log.clear();
    game.folder.Write(cloudCopy, bytes);
    EXPECT_FALSE(Load(game));
    EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("The cloud save was not loaded")));
    EXPECT_EQ(game.folder.Read("FullSave.json"), local);
  }
  // A download refused for its contents is explained in the log and leaves no note in the menu.
  EXPECT_EQ(game.Find<MainMenu>().DebugCloudLog->text, "");
  game.Resume();
  EXPECT_EQ(TestGame::Score(), 42);
}

TEST(CloudSave, DownloadedGameThatMakesNoSenseKeepsItsBestScoreAndIsNotOffered) {
  TestGame game;
  // The level makes the game itself unusable, yet the load succeeds: the best score is taken over
  // and the game is simply not offered for resuming.
  game.folder.Write(cloudCopy, Record({.best = 900, .level = 40}));
  ASSERT_TRUE(Load(game));
  game.OpenPanel(Mode::Normal);
  EXPECT_FALSE(game->CanClick("ResumeN"));
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), 900);
}

TEST(CloudSave, FailedLoadIsShownForTwoSecondsAndCanBeTriedAgain) {
  // The fault hits the opening of the cloud copy, its reading, or the writing of the local file
  // after a good download. The first one alone leaves a note in the menu.
  for (const auto& [fault, note] :
       {std::pair{"cloud-open", "\nDataFromCloud InternalError status:InternalError"},
        {"cloud-read", ""},
        {"file-write", ""}}) {
    SCOPED_TRACE(fault);
    TestGame game;
    game.WriteSave(SavedGame{.score = 42}.ToRecord());
    game.folder.Write(cloudCopy, Record({.score = 500}));
    game->Fail(fault, true);
    EXPECT_FALSE(Load(game));
    EXPECT_EQ(game.Find<MainMenu>().DebugCloudLog->text, note);
    EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), 42);
    // The two waits bracket the two seconds: the notice is still there after 1.9 and must be gone
    // after 2.1, or the second Load would take it for a new failure.
    game->Wait(1.9);
    EXPECT_TRUE(game.Find<MainMenu>().Loading_failed->ActiveSelf());
    game->Wait(0.2);

    game->Fail(fault, false);
    EXPECT_TRUE(Load(game));
    EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), 500);
  }
}

TEST(CloudSave, DecliningTheQuestionLoadsNothing) {
  TestGame game;
  game.WriteSave(SavedGame{.score = 42}.ToRecord());
  game.folder.Write(cloudCopy, Record({.score = 500}));
  game->Frame();
  game->Click("cloudLoad");
  game->Click("ReWrite:false");
  game.Resume();
  EXPECT_EQ(TestGame::Score(), 42);
}

TEST(CloudSave, FailedUploadKeepsTheOldCopyAndStillSavesLocally) {
  for (const std::string fault : {"cloud-open", "cloud-read", "cloud-commit"}) {
    SCOPED_TRACE(fault);
    TestGame game;
    game.folder.Write(cloudCopy, "old");
    game->Fail(fault, true);
    game.Resume(SavedGame{});
    game.PlayTurn();
    game->Quit();
    EXPECT_EQ(game.folder.Read(cloudCopy), "old");
    EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), TestGame::Score());
    // The status is logged for a commit. The other two faults stop the upload before it gets that
    // far, so no such line may appear for them.
    EXPECT_THAT(game.TakeLog(LogLevel::Warning),
                Contains("SaveToCloudStatus InternalError").Times(fault == "cloud-commit" ? 1 : 0));
  }
}

// Services whose requests complete only when the test calls them back.
struct SlowServices final : GameServices {
  // The frame lets the original services answer the sign-in, because Authenticate below never
  // calls back. The engine owns the new object, so the reference is good for as long as the engine
  // keeps these services.
  static SlowServices& Install(TestGame& game) {
    game->Frame();
    return static_cast<SlowServices&>(*(game->GetEngine().gameServices = std::make_unique<SlowServices>()));
  }

  bool signedIn = true;
  // Holds the callback of the latest request; a new request replaces it. It may be called only
  // after the game has asked. A successful answer here makes the game ask for the data, which
  // fills read, so the tests answer in that order.
  SavedGameDone opened;
  DataRead read;
  std::string committed;

  void Authenticate(std::function<void(SignInStatus)>) override {}
  bool IsAuthenticated() const override { return signedIn; }
  void ReportScore(const std::string&, std::int64_t, Reported) override {}
  void ReportProgress(const std::string&, double, Reported) override {}
  void IncrementAchievement(const std::string&, int, Reported) override {}
  void ShowLeaderboards() override {}
  void ShowAchievements() override {}
  void OpenSavedGame(const std::string&, SavedGameDone done) override { opened = done; }
  void ReadSavedGame(const SavedGameMetadata&, DataRead done) override { read = done; }
  // Notes the bytes and drops the callback, so the game never hears how a commit ended.
  void CommitSavedGame(const SavedGameMetadata&, const std::string&, const std::string& bytes,
                       SavedGameDone) override {
    committed = bytes;
  }
};

TEST(CloudSave, LoadingPanelCoversTheMenuForTenSecondsAndALateAnswerFindsNoMenu) {
  TestGame game;
  game.WriteSave(SavedGame{.score = 42}.ToRecord());
  SlowServices& services = SlowServices::Install(game);
  StartLoad(game);
  // Nothing has answered yet. At 9.8 seconds no control may be usable, and at 10.3 the load must
  // have given up.
  game->Wait(9.8);
  for (const ControlView& control : game->Controls()) EXPECT_FALSE(control.usable) << control.name;
  game->Wait(0.5);
  EXPECT_TRUE(game.Find<MainMenu>().Loading_failed->ActiveSelf());

  game.Resume();
  // The answers come when the menu has gone. The download still replaces the local file, but the
  // running game keeps its own 42 points.
  services.opened(Status::Success, {});
  services.read(Status::Success, Record({.score = 500}));
  game->Wait(3);
  EXPECT_EQ(TestGame::Score(), 42);
  EXPECT_EQ(ReadCounter(game.ReadSave().at("scoreN")), 500);
}

TEST(CloudSave, AnUploadThatOpensInTheMiddleOfATurnTakesTheGameAsItWasSaved) {
  TestGame game;
  SlowServices& services = SlowServices::Install(game);
  game.Resume(SavedGame{});
  game->Click("Pause");
  game->Click("Resume");
  // The pause asked for an upload that is still waiting to be opened. This drag puts the game in
  // the middle of a turn, and the upload must carry the record the pause saved, not the
  // half-finished turn.
  Drag(*game, LongestChain(game->Tiles()));
  ASSERT_TRUE(vuzevoz::Run().TurnIsOn);
  services.opened(Status::Success, {});
  // An empty cloud copy can't be a better game, so the upload goes on to its commit.
  services.read(Status::Success, "");
  EXPECT_EQ(services.committed, JsonText(game.ReadSave()));
}

TEST(CloudSave, MenuNotesWhyALoadDidNotBeginAndKeepsItsLatestNotesLegible) {
  TestGame game;
  SlowServices& services = SlowServices::Install(game);
  const MainMenu& menu = game.Find<MainMenu>();
  for (const Status status : {Status::TimeoutError, Status::BadInputError, Status::AuthenticationError}) {
    StartLoad(game);
    services.opened(status, {});
    game.WaitUntil([&] { return menu.Loading_failed->ActiveSelf(); }, 2);
    // Without this wait the next round would find the old notice still up and stop waiting at
    // once.
    game->Wait(2.1);
  }
  services.signedIn = false;
  StartLoad(game);
  game.WaitUntil([&] { return menu.Loading_failed->ActiveSelf(); }, 2);
  // No request to open has succeeded so far, so the data was never asked for. The notes below skip
  // BadInputError, which the loop did send: that status leaves no line.
  EXPECT_FALSE(services.read);
  EXPECT_EQ(menu.DebugCloudLog->text,
            "\nDataFromCloud TimeoutError status:TimeoutError"
            "\nDataFromCloud AuthenticationError status:AuthenticationError"
            "\nnot authenticated");

  services.signedIn = true;
  // Eleven equal failures and a different twelfth give more lines than the label keeps. The newest
  // must stand at the end, and the text must fit without a smaller font, so older lines have to
  // make room.
  for (int tries = 0; tries < 12; ++tries) {
    game->Wait(2.1);
    StartLoad(game);
    services.opened(tries < 11 ? Status::AuthenticationError : Status::TimeoutError, {});
    game->Wait(1);
  }
  EXPECT_THAT(menu.DebugCloudLog->text,
              testing::EndsWith("AuthenticationError\nDataFromCloud TimeoutError status:TimeoutError"));
  EXPECT_EQ(menu.DebugCloudLog->Fit(game->GetEngine().rasterizer).fontSize, menu.DebugCloudLog->fontSize);
}

}  // namespace
}  // namespace vuzevoz
