/*
 * Tests the stored state from the bottom up: the cipher around saves and counters, the replacing
 * of files, the run's state across a return to the menu, and Settings.json. Most of the settings
 * tests put a file in place, let the game start and load it, then pause, quit or relaunch and
 * compare what is on disk. A settings file that is damaged or can't be opened must neither stop
 * the start-up nor get lost, so the .damaged copy is checked as well as the file itself.
 */
#include <sys/resource.h>

#include <csignal>

#include "BuildSettings.h"
#include "platform/storage/Crypto.h"
#include "state/SaveSystem.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Cipher, TheKeyComesFromTheBuildsPassphrase) {
  EXPECT_EQ(SaveSystem::Encrypt("42"), ToBase64(TripleDesEncrypt(Md5(BuildSettings::passphrase), "42")));
}

// The texts are those of `openssl enc -des-ede-ecb`. A build with a passphrase of its own fails here, as it
// would on the players' existing saves.
TEST(Cipher, ExistingSavesStayReadable) {
  // The digits are padded to blocks of 8 bytes. One block gives 12 characters of base64; the ten
  // digits of 2147483647 need two blocks and give 24.
  const std::map<int, std::string> counters{
      {0, "/TlEL452w/E="}, {-5, "9rDT4tYZ5IY="}, {2147483647, "vkrJ0Xb4GQNGwjvcn3jfcw=="}};
  for (const auto& [number, text] : counters) {
    EXPECT_EQ(MakeCounter(number), text);
    EXPECT_EQ(ReadCounter(text), number);
  }
}

TEST(Cipher, AnyTextComesBackAndBadBytesAreReplaced) {
  // The lengths 0, 7 and 8 lie around a block's edge: a text that fills its block gets a whole
  // further block of padding, which must be taken off again.
  for (const std::string text : {"", "1234567", "12345678", "Вузевоз 🎮"}) {
    EXPECT_EQ(SaveSystem::Decrypt(SaveSystem::Encrypt(text)), text);
  }
  EXPECT_EQ(SaveSystem::Decrypt(SaveSystem::Encrypt("a\xFFz")), "a\uFFFDz");
  // Blanks and line breaks within the base64 text are skipped.
  EXPECT_EQ(ReadCounter(" " + MakeCounter(7).insert(5, "\r\n\t")), 7);
}

TEST(Cipher, WhatIsNotBase64ReadsAsZeroAndOtherDamageThrows) {
  // A character outside the alphabet, a length that is no multiple of four, padding in the middle,
  // and too much padding.
  for (const char* text : {"9rDT4tYZ5I*=", "9rDT4tYZ5IY", "9r=T4tYZ5IY=", "9rDT4tYZ5==="}) {
    EXPECT_EQ(SaveSystem::Decrypt(text), "0") << text;
  }
  const std::string foreign = ToBase64(TripleDesEncrypt(Md5("another key"), "5"));
  // These are valid base64 but can't be decrypted: no block at all, nine bytes where blocks have
  // eight, and a text made with another key, whose padding comes out wrong.
  for (const std::string& text : {std::string(), ToBase64("123456789"), foreign}) {
    EXPECT_THROW(SaveSystem::Decrypt(text), std::runtime_error) << text;
  }
}

TEST(Cipher, ACounterIsA32BitIntegerWithBlanksAndASignAllowed) {
  EXPECT_EQ(ReadCounter(SaveSystem::Encrypt(" +12 ")), 12);
  // Blanks may stand around the number but not inside it. The last text is one more than the
  // largest 32-bit integer.
  for (const char* text : {"", "1.5", "1 2", "+-1", "2147483648"}) {
    EXPECT_THROW(ReadCounter(SaveSystem::Encrypt(text)), std::runtime_error) << text;
  }
}

TEST(FilesDeathTest, AWriteCutOffHalfWayLeavesTheOldFileWhole) {
  const TemporaryFolder folder;
  folder.Write("file", "old");
  // Runs in the child process that EXPECT_EXIT starts, so the limits and the signal handler don't
  // touch the other tests. The file size is capped at 1000 bytes and the write needs 2000, so it
  // breaks off part of the way.
  const auto writePastTheLimit = [&folder](void (*onOverflow)(int)) {
    const rlimit noCore{0, 0};
    const rlimit small{1000, 1000};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, onOverflow);
    try {
      folder.Write("file", std::string(2000, 'x'));
    } catch (const std::system_error&) {
      std::_Exit(3);
    }
  };
  // With the signal ignored the write fails with an error, which the code can catch and clean up
  // after. With the default action further down, the process dies on the spot.
  EXPECT_EXIT(writePastTheLimit(SIG_IGN), testing::ExitedWithCode(3), "");
  EXPECT_EQ(folder.Read("file"), "old");
  EXPECT_FALSE(folder.Has("file.tmp"));
  EXPECT_EXIT(writePastTheLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(folder.Read("file"), "old");

  // The killed process had no chance to clean up, so this write must succeed even if a file.tmp
  // was left behind.
  folder.Write("file", "new");
  EXPECT_EQ(folder.Read("file"), "new");
}

TEST(RunState, AReturnToTheMenuKeepsTheFirstComponentsAndTheirValues) {
  TestGame game;
  game.Resume(SavedGame{.score = 250, .best = 250});
  const PlayerResource* first = &vuzevoz::Run();
  const int id = vuzevoz::Run().id;
  EXPECT_TRUE(id >= 10000 && id <= 99999) << id;
  // A value that differs from the stored settings: if the return to the menu loaded them again, it
  // would be lost.
  game->GetEngine().mixer.SetFloat("volume_sfx", -7);
  game->Key(KeyCode::Escape);
  game->log.clear();
  game->Click("Menu");
  game->Frame();

  EXPECT_EQ(game->Screen(), "Menu");
  // Exactly one component may exist, and it must be the same object as before, not an equal copy.
  EXPECT_THAT(game->GetEngine().world.Root().AllShown<PlayerResource>(), ElementsAre(first));
  EXPECT_EQ(vuzevoz::Run().id, id);
  EXPECT_EQ(TestGame::Score(), 250);
  EXPECT_EQ(game->GetEngine().mixer.Decibels(MixerGroup::Sfx), -7);
  EXPECT_THAT(game.TakeLog(LogLevel::Info), testing::Not(Contains("SettingsLoad")));
}

TEST(RunState, TheScreenshotIsNamedAfterTheLocalTime) {
  TestGame game({.size = {100, 180}});
  std::tm moment{};
  strptime("2025-12-31 23:59:58", "%F %T", &moment);
  // strptime doesn't fill in this field. With -1, mktime works out for itself whether daylight
  // saving time applies.
  moment.tm_isdst = -1;
  game->GetEngine().calendar = [time = std::mktime(&moment)] { return time; };
  game->Key(KeyCode::F12);
  EXPECT_THAT(game.folder.Read("screenshot 12 - 31 - 25(23 - 59 - 58).png"), testing::StartsWith("\x89PNG"));
}

constexpr const char* defaults =
    R"({"music_off":false,"sfx_off":false,"music_vol":0.0,"sfx_vol":0.0,"language":"en","showtutorial":false})";

// Music comes first and effects second, both in decibels.
Vec2 Mixer(TestGame& game) {
  const AudioMixer& mixer = game->GetEngine().mixer;
  return {mixer.Decibels(MixerGroup::Music), mixer.Decibels(MixerGroup::Sfx)};
}

TEST(SettingsFile, TheFirstRunHasTheDefaultsAndWritesThemAtItsFirstPause) {
  TestGame game;
  // A new TestGame already has a Settings.json, so the player has to be forgotten to get a first
  // run.
  game.ForgetPlayer();
  game->Frame();
  EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("SettingsDefault"));
  EXPECT_FALSE(game.folder.Has("Settings.json"));
  game->Away();
  EXPECT_EQ(game.folder.Read("Settings.json"), defaults);
}

TEST(SettingsFile, EveryValueSurvivesARunAndAMutedChannelStartsSilent) {
  const std::string stored =
      R"({"music_off":true,"sfx_off":false,"music_vol":-40.0,"sfx_vol":-12.5,"language":"uk","showtutorial":true})";
  TestGame game;
  // The game loads its settings after this write, so a file can still be planted once the TestGame
  // exists.
  game.folder.Write("Settings.json", stored);
  // The muted music starts at -80 although its stored volume is -40. That volume must still be in
  // the file after the quit.
  EXPECT_EQ(Mixer(game), Vec2(-80, -12.5));
  EXPECT_THAT(game.TakeLog(LogLevel::Info), Contains("SettingsLoad"));
  // With the file gone, whatever is found after the quit was written from memory.
  std::filesystem::remove(game.folder.path / "Settings.json");
  game->Quit();
  EXPECT_EQ(game.folder.Read("Settings.json"), stored);
}

TEST(SettingsFile, VolumesAreClampedUnknownKeysSkippedAndMissingOnesEmpty) {
  TestGame game;
  game.folder.Write("Settings.json", R"({"music_vol":20,"sfx_vol":-500,"other":[1]})");
  // 20 is cut to the upper end, 0. -500 is cut to the lower end, -40, and a channel at its lower
  // end is played at -80.
  EXPECT_EQ(Mixer(game), Vec2(0, -80));
  EXPECT_EQ(Settings::Instance->sfx_vol, -40);
  // The missing language is an empty string, so the path ends right after the folder's name.
  EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre("Language load failed: File not found: Languages/"));
  EXPECT_THAT(game->Texts(), testing::Not(Contains("settings")));
}

TEST(SettingsFile, ADamagedOneIsKeptAsideAndStartUpGoesOn) {
  // The files are empty, cut short, no object, wrong in one type after a good value, or nested so
  // deeply that a parser which recursed without a limit would run out of stack.
  for (const std::string& damaged :
       {std::string(), std::string(R"({"music_vol":-5,"lang)"), std::string("[]"),
        std::string(R"({"music_vol":-5,"language":3})"), std::string(100000, '[')}) {
    SCOPED_TRACE(damaged.substr(0, 40));
    TestGame game;
    game.ForgetPlayer();
    game.folder.Write("Settings.json", damaged);
    game->Frame();
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Settings.json.damaged")));
    game->Click("okButton");
    EXPECT_EQ(game.folder.Read("Settings.json.damaged"), damaged);
    // The volume of -5, readable in two of the files, is not taken over: a damaged file counts for
    // nothing, and all values are the defaults.
    EXPECT_EQ(game.folder.Read("Settings.json"), defaults);
  }
}

TEST(SettingsFile, OneThatCannotBeOpenedIsLeftAloneUntilAChangeMustReplaceIt) {
  // Without a change there is nothing to save, and the file stays as it is. With one, the new
  // settings need its place, so the unread file is moved to Settings.json.damaged first.
  for (const bool changes : {false, true}) {
    TestGame game;
    const std::string stored = game.folder.Read("Settings.json");
    {
      const BlockedFile blocked(game.folder.path / "Settings.json");
      game->Click("Setting");
      EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Can't read")));
    }
    if (changes) game->Click("music_off");
    game.Relaunch();
    EXPECT_EQ(game.folder.Read(changes ? "Settings.json.damaged" : "Settings.json"), stored);
    game->Frame();
    EXPECT_EQ(Settings::Instance->music_off, changes);
  }
}

TEST(SettingsFile, AFailedWriteIsLoggedAndNotReportedAsASave) {
  TestGame game;
  const std::string before = game.folder.Read("Settings.json");
  // The game starts before the fault is set, so the write at the pause is what fails.
  game->Frame();
  game->Fail("file-write", true);
  game->Away();
  EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("The settings were not saved")));
  EXPECT_THAT(game.TakeLog(LogLevel::Info), testing::Not(Contains("SettingsSave")));
  EXPECT_EQ(game.folder.Read("Settings.json"), before);
}

TEST(SettingsFile, AFailedFullSaveAtQuitDoesNotSkipTheSettings) {
  TestGame game;
  game.Resume(SavedGame{});
  const std::string save = game.folder.Read("FullSave.json");
  // A folder with the temporary file's name makes the full save fail while the old save stays
  // whole.
  std::filesystem::create_directory(game.folder.path / "FullSave.json.tmp");
  // Removed so that its return after the quit proves that the settings were written in spite of
  // the failed save.
  std::filesystem::remove(game.folder.path / "Settings.json");
  game->Quit();
  EXPECT_THAT(game.TakeLog(LogLevel::Error), Contains(HasSubstr("FullSave.json")));
  EXPECT_EQ(game.folder.Read("FullSave.json"), save);
  EXPECT_TRUE(game.folder.Has("Settings.json"));
}

}  // namespace
}  // namespace vuzevoz
