/*
 * Checks that a game survives leaving, crashes of the file format and failing disks. A test
 * usually writes or plays a save, ends the run in some way, and then compares the file, the cloud
 * copy or the resumed game with what was on screen. The two modes share one record, with keys
 * ending in N and T, so many tests damage one mode and look at the other. Errors are read from the
 * log, and TakeLog is called between steps so that each expectation covers its own stretch.
 */
#include "BuildSettings.h"
#include "state/SaveSystem.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string cloudFile = "services/saved-games/Vuzevoz";

int CounterIn(const Json& record, const char* key) { return ReadCounter(record.at(key)); }

// The second record is merged over the first, and where both had a key the second would win. The
// tests rely on each bringing its own mode's scores: 300 and 7000 for the normal game, 400 and
// 8000 for the time trial.
Json BothGames() {
  Json record = SavedGame{.score = 300, .best = 7000}.ToRecord();
  record.update(SavedGame{.mode = Mode::TimeTrial, .score = 400, .best = 8000, .seconds = 77.25F}.ToRecord());
  return record;
}

// Opening the panel makes the game look at the file, so a call can log an error of its own. It
// ends on the menu again, ready for another call.
bool OffersToResume(TestGame& game, Mode mode) {
  game.OpenPanel(mode);
  const bool offered = game->CanClick(mode == Mode::Normal ? "ResumeN" : "ResumeT");
  game->Click("Menu");
  return offered;
}

void LeaveForMenu(TestGame& game) {
  game->Click("Pause");
  game->Click("Menu");
}

// Runs the command-line tool in the data folder, with a key that it has derived itself.
void Openssl(const TestGame& game, const std::string& arguments) {
  // The command changes into the data folder, so the passphrase has to be a file there. The key is
  // the MD5 sum of that file in 32 hexadecimal digits; cutting at 32 drops the file name that
  // openssl prints after it.
  game.folder.Write("passphrase", BuildSettings::passphrase);
  const std::string command =
      fmt::format("cd '{}' && openssl enc -des-ede-ecb -a -K $(openssl md5 -r passphrase | cut -c1-32) {}",
                  game.folder.path.string(), arguments);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Saving, OpensslDeciphersTheFileToOneCompactRecordWithItsKeysInOrder) {
  TestGame game;
  game.NewGame(Mode::TimeTrial, 6);
  game.PlayTurn();
  game->Click("Pause");
  // With -A openssl reads the Base64 as one single line, which is how the game writes it.
  Openssl(game, "-d -A -in FullSave.json -out plain");

  const std::string text = game.folder.Read("plain");
  const Json record = ParseJsonObject(text);
  std::string keys;
  for (const auto& [key, value] : record.items()) keys += key + ' ';
  EXPECT_EQ(keys,
            "GameIsPaused scoreN hiScoreN turnx2N hintN refillN heightN widthN EndGameN loadedBoardN "
            "AdRewardN levelN damageN time playedTime turnTime turnx2T scoreT hiScoreT hintT refillT heightT "
            "widthT levelT EndGameT loadedBoardT AdRewardT damageT SaveTime ");
  // Writing the parsed record out again must give the same bytes, which rules out extra spaces as
  // well as another order of the keys.
  EXPECT_EQ(text, JsonText(record));
  EXPECT_EQ(record["GameIsPaused"], false);
  EXPECT_EQ(record["widthT"], 6);
  EXPECT_EQ(record["loadedBoardT"], game.ShownBoard());
  EXPECT_EQ(CounterIn(record, "scoreT"), TestGame::Score());
  EXPECT_NEAR(record["time"].get<double>(), vuzevoz::Run().time - vuzevoz::Run().id, 1e-4);
  EXPECT_THAT(record["SaveTime"].get<std::string>(), testing::StartsWith("01/01/2026 12:00:"));
  EXPECT_THAT(game.TakeLog(LogLevel::Warning), Contains("SaveToJson Done!!!"));
}

TEST(Saving, ARecordEncipheredByOpensslIsResumedAndSavedAgainUnchanged) {
  Json record = SavedGame{.rows = SavedGame::Staircase(7),
                          .score = 1234,
                          .best = 5678,
                          .level = 1,
                          .damage = 950,
                          .hints = 2,
                          .refills = 0,
                          .doubledTurns = 11,
                          .adRefillUsed = true}
                    .ToRecord();
  record.update(
      SavedGame{.mode = Mode::TimeTrial, .seconds = 33.5F, .playedTime = 9, .cooldown = -4}.ToRecord());
  TestGame game;
  game.folder.Write("plain", JsonText(record));
  // Without -A openssl breaks the Base64 into lines of 64 characters, so the game has to read it
  // with line breaks too.
  Openssl(game, "-in plain -out FullSave.json");

  game.Resume();
  EXPECT_EQ(TestGame::Score(), 1234);
  EXPECT_EQ(game.ShownBoard(), record["loadedBoardN"]);
  game.Relaunch();
  const Json saved = game.ReadSave();
  // Goes through the keys of the record that was put in; a key that only the game's own save has
  // isn't compared.
  for (const auto& [key, value] : record.items()) EXPECT_EQ(saved.at(key), value) << key;
}

// The chain is the whole top row, so the four rows below it show which board was saved.
TEST(Saving, QuitAtAnyFrameOfATurnResumesAScoreWithItsOwnBoard) {
  const SavedGame before{.rows = {"12345", "55555", "44444", "55555", "44444"}};
  // The press takes frame 1, the moves to the other four tiles take frames 2 to 5, and the release
  // comes in frame 6.
  constexpr int release = 6;
  bool sawTheTurnEnd = false;
  // Each round starts afresh and quits one frame later than the last, until a round gets to see
  // the turn over. The turn has to count as on from the press, or the loop would end after one
  // round.
  for (int frames = 1; !sawTheTurnEnd; ++frames) {
    SCOPED_TRACE(frames);
    TestGame game({.fps = 30});
    game.Resume(before);
    const std::string oldBoard = game.ShownBoard();
    const Chain chain = game.ChainOf({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}});
    game->Down(chain.front().at);
    for (int frame = 2; frame <= frames; ++frame) {
      if (frame < release) game->Move(chain.at(static_cast<std::size_t>(frame - 1)).at);
      if (frame == release) game->Up();
      if (frame > release) game->Frame();
    }
    sawTheTurnEnd = !vuzevoz::Run().TurnIsOn;
    const int score = TestGame::Score();
    game.Relaunch();

    game.Resume();
    EXPECT_EQ(TestGame::Score(), score);
    // Score and board must change together: up to frame 5 both are the old ones, from frame 6 on
    // both are new. A new score with the old board would let the same chain be played twice.
    EXPECT_EQ(score > before.score, frames >= release);
    EXPECT_EQ(game.ShownBoard() != oldBoard, frames >= release);
    ASSERT_EQ(game->Tiles().size(), 25U);
    for (const TileView& tile : game->Tiles()) {
      if (tile.row == 4) continue;
      // Row 0 is the lowest: rows 0 and 2 hold fours, rows 1 and 3 hold fives. The top row is
      // refilled and can't be foretold.
      EXPECT_EQ(tile.digit, 4 + tile.row % 2);
    }
    EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
  }
}

TEST(Saving, LeavingWhileTheFirstTurnClearsSavesItsBoardAndNotThePreviousGames) {
  const std::map<std::string, std::function<void(TestGame&)>> waysOut{
      {"quit", [](TestGame& game) { game->Quit(); }},
      {"away", [](TestGame& game) { game->Away(); }},
      {"menu", LeaveForMenu},
      {"quit entry",
       [](TestGame& game) {
         game->Click("Pause");
         game->Click("Quit");
         EXPECT_TRUE(game->HasQuit());
       }},
  };
  // A score and best of 1 can't be mistaken for the new game's, and any turn beats them, so the
  // best score must end up equal to the new score.
  const Json previous = SavedGame{.score = 1, .best = 1}.ToRecord();
  for (const auto& [name, leave] : waysOut) {
    SCOPED_TRACE(name);
    TestGame game;
    game.WriteSave(previous);
    game.NewGame();
    const std::string dealt = game.ShownBoard();
    // Drag returns while the tiles are still clearing, so each way out has to save a turn that
    // isn't over.
    Drag(*game, LongestChain(game->Tiles()));
    const int score = TestGame::Score();
    leave(game);
    game.Kill();

    game.Resume();
    EXPECT_EQ(TestGame::Score(), score);
    EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), score);
    EXPECT_THAT(game.ShownBoard(),
                testing::Not(testing::AnyOf(dealt, previous["loadedBoardN"].get<std::string>())));
    EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
  }
}

TEST(Saving, TimeOutWhileTilesClearSavesTheEndedGameWithItsLastTurn) {
  TestGame game;
  game.Resume({.mode = Mode::TimeTrial});
  const std::string oldBoard = game.ShownBoard();
  Drag(*game, LongestChain(game->Tiles()));
  // The chain has just earned more time than its clearing takes.
  vuzevoz::Run().time = vuzevoz::Run().id;
  game->Frame();

  const Json saved = game.ReadSave();
  EXPECT_EQ(saved["EndGameT"], true);
  // A resumed game starts at 100 by default, so more than that shows that the last chain was
  // counted.
  EXPECT_GT(CounterIn(saved, "hiScoreT"), 100);
  EXPECT_EQ(saved["loadedBoardT"], game.ShownBoard());
  EXPECT_NE(saved["loadedBoardT"], oldBoard);
  game.Kill();
  EXPECT_FALSE(OffersToResume(game, Mode::TimeTrial));
  EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
}

TEST(Saving, TimeTrialKeepsItsSecondsThroughNormalGamesRestartsAndRelaunches) {
  TestGame game;
  game.WriteSave(BothGames());
  // The second round starts from a file that the game itself wrote in the first, not from the one
  // prepared here.
  for (int run = 0; run < 2; ++run) {
    game.NewGame();
    game.PlayTurn();
    for (const char* name : {"Pause", "RestartLayer", "Restart:true"}) game->Click(name);
    LeaveForMenu(game);
    game.NewGame();
    game.Relaunch();
    // 77.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(game.ReadSave()["time"], 77.25);
  }
  game.Resume(Mode::TimeTrial);
  EXPECT_EQ(vuzevoz::Run().time - vuzevoz::Run().id, 77.25);
  EXPECT_EQ(TestGame::Score(), 400);
}

TEST(Saving, QuittingFromTheMenuTouchesNeitherTheFileNorTheCloud) {
  TestGame game;
  game.WriteSave(BothGames());
  // The text isn't a record at all, so any upload would show as a change.
  game.folder.Write(cloudFile, "newer");
  const std::string file = game.folder.Read("FullSave.json");
  game->Wait(0.1);
  game.Relaunch();
  EXPECT_EQ(game.folder.Read("FullSave.json"), file);
  EXPECT_EQ(game.folder.Read(cloudFile), "newer");
}

TEST(DamagedSave, AFileThatIsNoRecordIsKeptAsideAndThePanelOpensAsWithoutIt) {
  const std::string whole = SaveSystem::Encrypt(JsonText(BothGames()));
  TestGame game;
  // The number is the ending of the name under which the file is kept: the first gets none, later
  // ones count up from 2, so no earlier copy is overwritten. The faults go from the outside in:
  // nothing at all, no Base64, a cut cipher text, a record left in the clear, and a well
  // enciphered text that isn't an object. The cut one is still proper Base64, but its 100
  // characters give 75 bytes, which is no multiple of the cipher's 8-byte block.
  const std::vector<std::pair<std::string, std::string>> damage{{"", ""},
                                                                {".2", "not Base64!"},
                                                                {".3", whole.substr(0, 100)},
                                                                {".4", JsonText(BothGames())},
                                                                {".5", SaveSystem::Encrypt("[1]")}};
  for (const auto& [number, bytes] : damage) {
    SCOPED_TRACE(bytes);
    game.folder.Write("FullSave.json", bytes);
    EXPECT_FALSE(OffersToResume(game, Mode::Normal));
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("FullSave.json.damaged" + number)));
    EXPECT_FALSE(game.folder.Has("FullSave.json"));
  }
  for (const auto& [number, bytes] : damage)
    EXPECT_EQ(game.folder.Read("FullSave.json.damaged" + number), bytes);

  // The cloud copy is now the only good one, so it must outlive this run.
  game.folder.Write(cloudFile, JsonText(BothGames()));
  game.Relaunch();
  game->Frame();
  game->Click("cloudLoad");
  game.WaitUntil([&] { return game->CanClick("NormalMode"); });
  game.Resume();
  EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), 7000);
}

TEST(DamagedSave, MissingAndEmptyCountersReadAsZero) {
  Json record = BothGames();
  record["hintT"] = "";
  record["turnx2T"] = nullptr;
  // With the empty and the null counter above, this covers the three ways in which a counter can
  // be absent. None of them may cost the game.
  for (const char* key : {"refillT", "damageT", "turnTime", "hiScoreT"}) record.erase(key);
  TestGame game;
  game.WriteSave(record);
  game.Resume(Mode::TimeTrial);
  EXPECT_THAT((std::array{vuzevoz::Run().hintT, vuzevoz::Run().turnx2T, vuzevoz::Run().refillT,
                          vuzevoz::Run().damageT, vuzevoz::Run().turnTime, vuzevoz::Run().hiScoreT}),
              testing::Each(MakeCounter(0)));
  game.PlayTurn();
  EXPECT_GT(TestGame::Score(), 400);
}

TEST(DamagedSave, AnUnusableValueCostsOnlyItsOwnModesGame) {
  const std::string word = SaveSystem::Encrypt("many");
  // Each fault is laid over a sound record and should cost one mode its game. Some values just
  // miss their range: levels end at 9, so 10 is one too many, 2147483648 is one more than an int
  // holds, and 1e39 is beyond a float. Others have the wrong form: a bare number where an
  // enciphered counter belongs, or a word that deciphers well but is no number.
  const std::vector<std::pair<Mode, Json>> faults{
      {Mode::Normal, {{"widthN", 4}, {"heightN", 4}}},
      {Mode::Normal, {{"widthN", 10}, {"heightN", 10}}},
      {Mode::Normal, {{"heightN", 6}}},
      {Mode::Normal, {{"levelN", -1}}},
      {Mode::Normal, {{"levelN", "two"}}},
      {Mode::Normal, {{"scoreN", word}}},
      {Mode::Normal, {{"scoreN", "not Base64!"}}},
      {Mode::Normal, {{"scoreN", 300}}},
      {Mode::Normal, {{"hintN", "not Base64!"}}},
      {Mode::Normal, {{"hintN", 3}}},
      {Mode::Normal, {{"refillN", MakeCounter(-1)}}},
      {Mode::Normal, {{"damageN", SaveSystem::Encrypt("2147483648")}}},
      {Mode::TimeTrial, {{"levelT", 10}}},
      {Mode::TimeTrial, {{"time", 0}}},
      {Mode::TimeTrial, {{"time", 1e39}}},
      {Mode::TimeTrial, {{"playedTime", 1e30}}},
      {Mode::TimeTrial, {{"turnTime", "AAAA"}}},
  };
  for (const auto& [mode, fault] : faults) {
    SCOPED_TRACE(JsonText(fault));
    TestGame game;
    Json record = BothGames();
    record.update(fault);
    game.WriteSave(record);
    EXPECT_FALSE(OffersToResume(game, mode));
    game.NewGame(mode);
    // Once for each opening of the panel.
    const auto namesTheMode = HasSubstr(ModeName(mode));
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(namesTheMode, namesTheMode));

    game.PlayTurn();
    LeaveForMenu(game);
    EXPECT_TRUE(OffersToResume(game, Mode::Normal));
    EXPECT_TRUE(OffersToResume(game, Mode::TimeTrial));
    const Json saved = game.ReadSave();
    // The best scores of both modes and the other mode's score must come through the new game's
    // save untouched.
    for (const char* key : {"hiScoreN", "hiScoreT", mode == Mode::Normal ? "scoreT" : "scoreN"})
      EXPECT_EQ(saved[key], record[key]) << key;
    EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
  }
}

TEST(DamagedSave, AnUnreadableBestScoreCostsNeitherGameNorTheOtherBestScore) {
  for (const std::string& garbled : {SaveSystem::Encrypt("many"), std::string("not Base64!")}) {
    Json record = BothGames();
    record["hiScoreN"] = garbled;
    TestGame game;
    game.WriteSave(record);
    game.Resume();
    game.PlayTurn();
    // The garbled best counts as none, so the score just played takes its place although the other
    // best stays at 8000.
    EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), TestGame::Score());
    EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreT), 8000);
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("best score")));
  }
}

TEST(DamagedSave, ARecordThatTheRunHoldsStaysInForceAndIsWrittenAgain) {
  // Changes the record's text before it is enciphered, so the cipher layer is intact and the
  // damage shows only on parsing. If the part isn't found, replace throws instead of passing the
  // text on unchanged.
  const auto garbled = [](const std::string& part, const std::string& into) {
    std::string text = JsonText(BothGames());
    return SaveSystem::Encrypt(text.replace(text.find(part), part.size(), into));
  };
  for (const std::string& remains : {std::string("none"), std::string("Zm9v"), SaveSystem::Encrypt("{}"),
                                     garbled(MakeCounter(8000), "*"), garbled("hiScoreT", "\x9F\xC1")}) {
    for (const bool opensPanel : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", remains, opensPanel));
      TestGame game;
      game.WriteSave(BothGames());
      game.Resume();
      LeaveForMenu(game);
      const Json held = game.ReadSave();
      // The file goes bad while the run still holds the record in memory, as if something else had
      // changed it.
      std::filesystem::remove(game.folder.path / "FullSave.json");
      if (remains != "none") game.folder.Write("FullSave.json", remains);

      // Opening the panel is enough to have the held record written again; without that, quitting
      // must do it. Either way one error is expected in all.
      if (opensPanel) {
        game.Resume();
        EXPECT_EQ(game.ReadSave(), held);
      }
      game->Quit();
      for (const Json& saved : {game.ReadSave(), ParseJsonObject(game.folder.Read(cloudFile))}) {
        for (const char* key : {"scoreN", "hiScoreN", "scoreT", "hiScoreT"})
          EXPECT_EQ(saved[key], held[key]) << key;
      }
      EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("FullSave.json")));
      EXPECT_TRUE(remains == "none" || game.folder.Read("FullSave.json.damaged") == remains);
    }
  }
}

TEST(DamagedSave, WhatIsSalvagedIsNotUploadedUnplayedAndIsSoundOnceSaved) {
  std::string text = JsonText(BothGames());
  // The name takes 12 characters and the quotes and colon after it 3, so position 20 is the sixth
  // character of the board. The byte 0xC1 can't occur in UTF-8, so the time trial's board is
  // spoilt while the rest can be read.
  text.at(text.find("loadedBoardT") + 20) = '\xC1';
  TestGame game;
  game.folder.Write("FullSave.json", SaveSystem::Encrypt(text));
  game.folder.Write(cloudFile, JsonText(BothGames()));
  EXPECT_TRUE(OffersToResume(game, Mode::Normal));
  EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("damaged")));
  game.Relaunch();
  // The run in between played nothing, so the salvaged record must not replace the better copy in
  // the cloud.
  EXPECT_EQ(game.folder.Read(cloudFile), JsonText(BothGames()));

  game.Resume();
  LeaveForMenu(game);
  game->log.clear();
  EXPECT_TRUE(OffersToResume(game, Mode::Normal));
  EXPECT_THAT(game.TakeLog(LogLevel::Error), IsEmpty());
}

TEST(BlockedSave, AFolderInItsPlaceStopsNoSave) {
  TestGame game;
  game.Resume(SavedGame{});
  std::filesystem::remove(game.folder.path / "FullSave.json");
  // Makes a folder with something in it under the save's name, which a file can't simply replace.
  game.folder.Write("FullSave.json/in the way", "");
  game->Quit();
  EXPECT_EQ(CounterIn(game.ReadSave(), "scoreN"), 100);
  EXPECT_TRUE(game.folder.Has("FullSave.json.damaged/in the way"));
}

TEST(BlockedSave, IsLeftAloneAndReadAtTheNextTryAndCostsNothingOnceItHasBeenRead) {
  TestGame game;
  game.WriteSave(BothGames());
  // In the first round nothing has been read yet, so there is nothing to offer while the file is
  // blocked. In the second the record from the first round is still held, and the block costs only
  // a line in the log. The inner braces end the block before the next try.
  for (const bool wasRead : {false, true}) {
    {
      const BlockedFile blocked(game.folder.path / "FullSave.json");
      EXPECT_EQ(OffersToResume(game, Mode::Normal), wasRead);
      EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Can't read")));
    }
    EXPECT_TRUE(OffersToResume(game, Mode::Normal));
  }
  game.Resume();
  game->Quit();
  EXPECT_EQ(CounterIn(game.ReadSave(), "hiScoreN"), 7000);
  EXPECT_FALSE(game.folder.Has("FullSave.json.damaged"));
}

TEST(BlockedSave, ThatWasNeverReadIsKeptAsideByTheFirstWriteThatSucceeds) {
  TestGame game;
  game.WriteSave(BothGames());
  const std::string unread = game.folder.Read("FullSave.json");
  {
    const BlockedFile blocked(game.folder.path / "FullSave.json");
    // The new game starts without the old save having been read, so from here on the file holds
    // something that the run doesn't know.
    game.NewGame();
  }
  game.PlayTurn();
  // A folder under the name of the temporary file makes the next write fail, and the unread save
  // must then still be in its place.
  std::filesystem::create_directory(game.folder.path / "FullSave.json.tmp");
  game->Click("Pause");
  EXPECT_EQ(game.folder.Read("FullSave.json"), unread);

  std::filesystem::remove(game.folder.path / "FullSave.json.tmp");
  // The first write that succeeds moves the unread file aside. Quitting saves once more, and must
  // not take the run's own file for another stranger.
  game->Away();
  game->Quit();
  EXPECT_EQ(CounterIn(game.ReadSave(), "scoreN"), TestGame::Score());
  EXPECT_EQ(game.folder.Read("FullSave.json.damaged"), unread);
  EXPECT_FALSE(game.folder.Has("FullSave.json.damaged.2"));
}

TEST(FailedWrite, ThePauseStillFreezesAndTheMenuKeepsTheNewerGameUntilItCanBeWritten) {
  for (const bool hasOlderFile : {true, false}) {
    SCOPED_TRACE(hasOlderFile);
    TestGame game;
    // Both cases matter: an older file could be resumed in place of the newer game, and with no
    // file there could be nothing to resume.
    hasOlderFile ? game.Resume(SavedGame{}) : game.NewGame();
    game.PlayTurn();
    const int score = TestGame::Score();
    const std::string board = game.ShownBoard();
    game->Fail("file-write", true);
    game->Click("Pause");
    EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("not saved")));
    EXPECT_THAT(game.TakeLog(LogLevel::Warning), testing::Not(Contains("SaveToJson Done!!!")));
    EXPECT_EQ(game->GetEngine().world.clock.timeScale, 0);
    EXPECT_TRUE(game->BannerShows());

    game->Click("Menu");
    game->Frame();
    // The cloud copy doesn't hang on the local file, so it gets the score even while writing
    // fails.
    EXPECT_EQ(CounterIn(ParseJsonObject(game.folder.Read(cloudFile)), "scoreN"), score);
    EXPECT_TRUE(OffersToResume(game, Mode::Normal));
    EXPECT_EQ(TestGame::Score(), score);
    EXPECT_EQ(ReadCounter(vuzevoz::Run().hiScoreN), score);

    game->Fail("file-write", false);
    // Writing works again before the relaunch, so leaving can make up for the failed save.
    game.Relaunch();
    game.Resume();
    EXPECT_EQ(TestGame::Score(), score);
    EXPECT_EQ(game.ShownBoard(), board);
  }
}

TEST(FailedWrite, IsMadeGoodWhenTheApplicationIsPausedOnTheMenu) {
  TestGame game;
  game.Resume(SavedGame{});
  game.PlayTurn();
  const int score = TestGame::Score();
  game->Fail("file-write", true);
  LeaveForMenu(game);
  game->Fail("file-write", false);
  game->Away();
  game.Kill();
  EXPECT_EQ(CounterIn(game.ReadSave(), "hiScoreN"), score);
}

TEST(FailedWrite, BothEndsOfAGameStillShowTheBannerAndTheGameStaysEnded) {
  // The first game has no move and no refill left, the second only a hundredth of a second. The
  // press and release below let both ends come about.
  for (const SavedGame& saved : {SavedGame{.rows = SavedGame::NoMoves(), .refills = 0, .adRefillUsed = true},
                                 SavedGame{.mode = Mode::TimeTrial, .seconds = 0.01F}}) {
    SCOPED_TRACE(ModeName(saved.mode));
    TestGame game;
    game->Fail("file-write", true);
    game.Resume(saved);
    game->Down(game.Tile(0, 0).at);
    game->Up();
    EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("game was not saved")));
    EXPECT_TRUE(game->BannerShows());
    game->Click("Menu");
    EXPECT_FALSE(OffersToResume(game, saved.mode));
  }
}

}  // namespace
}  // namespace vuzevoz
