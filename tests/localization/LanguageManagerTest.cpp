/*
 * Runs a whole game in a temporary folder and checks how a language is picked, stored, loaded and
 * shown. A test prepares Settings.json or Preferences.json, lets the game act through clicks or
 * direct calls to ChangeLanguage, and then compares the menu's texts, the stored key and the log.
 * Several tests relaunch or kill the game in between, so what they see afterwards has come from
 * the files. TakeLog collects the lines of one level, and exact matches on it also show that no
 * further error was raised.
 */
#include "localization/LanguageManager.h"
#include "support/TestGame.h"

namespace vuzevoz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The expected text comes from the game's own table, so a changed translation needs no change
// here. A key that the table lacks makes `at` throw, which fails the test instead of comparing
// with an empty text.
std::string TextIn(const std::string& language, const std::string& key) {
  return ParseTextMap(Resources(FindAssets()).Load("Languages/" + language + ".json")).at(key);
}

std::string StoredLanguage(const TestGame& game) {
  return ParseJsonObject(game.folder.Read("Settings.json")).at("language");
}

TEST(Languages, TheFirstRunsChoiceBlocksTheMenuAndIsOfferedUntilItIsMade) {
  TestGame game;
  game.ForgetPlayer();
  EXPECT_FALSE(game->CanClick("NormalMode"));
  // Picking English and relaunching leaves the choice on offer, since the next click is made on it
  // again. The pick of Ukrainian below does settle it and outlives a relaunch.
  game->Click("language:en");
  game.Relaunch();

  game->Click("language:uk");
  EXPECT_TRUE(game->CanClick("NormalMode"));
  EXPECT_THAT(game->Texts(), Contains(TextIn("uk", "settings")));
  EXPECT_EQ(StoredLanguage(game), "uk");
  game.Relaunch();
  EXPECT_TRUE(game->CanClick("NormalMode"));
  EXPECT_THAT(game->Texts(), Contains(TextIn("uk", "settings")));
}

TEST(Languages, OkKeepsTheCurrentLanguageAndAPauseMakesTheChoiceLast) {
  for (const std::string language : {"en", "ru"}) {
    TestGame game;
    game.ForgetPlayer();
    game.folder.Write("Settings.json", JsonText({{"language", language}}));
    game->Click("okButton");
    // The pause has to store the choice, because Kill follows with no orderly end that could do
    // it.
    game->Away();
    game.Kill();
    EXPECT_TRUE(game->CanClick("NormalMode"));
    EXPECT_THAT(game->Texts(), Contains(TextIn(language, "settings")));
  }
}

TEST(Languages, TheMenusListShowsTheCurrentLanguageAndStoresAChange) {
  TestGame game;
  game.folder.Write("Settings.json", R"({"language":"uk"})");
  game->Click("Setting");
  EXPECT_THAT(game->Texts(), Contains("Українська"));
  EXPECT_THAT(
      game.TakeLog(LogLevel::Warning),
      Contains("[LanguageManager] settingsInstance or settingsType is null. Falling back to Preferences."));
  // Lines logged so far would otherwise come first in the ordered comparison below.
  game->log.clear();

  game->Set("lang_drop", 2);
  auto lines = game.TakeLog(LogLevel::Info);
  // Keeps the first seven lines, whatever the change logs after them. Fewer than seven would be
  // padded with empty strings and fail the match.
  lines.resize(7);
  EXPECT_THAT(lines,
              ElementsAre("[LanguageManager] SaveLanguage called with: ru",
                          "[LanguageManager] settingsInstance and settingsType found.",
                          "[LanguageManager] Property 'language' found and is writable. Setting value...",
                          "[LanguageManager] saveSystemInstance and saveSystemType found.",
                          "[LanguageManager] Method 'SettingsSave' found. Invoking...", "SettingsSave",
                          "Changing language to: ru"));
  EXPECT_THAT(game->Texts(), Contains(TextIn("ru", "settings")));
  EXPECT_EQ(StoredLanguage(game), "ru");
}

TEST(Languages, AStoredKeyThatNamesNoTableOrSteersThePathGivesEnglish) {
  // The second and third keys would reach the real Ukrainian table if they were simply put into
  // the path: Languages/../Languages/uk.json and Languages//uk.json. English texts therefore show
  // that such keys are refused.
  for (const std::string key : {"xx", "../Languages/uk", "/uk"}) {
    TestGame game;
    game.folder.Write("Settings.json", JsonText({{"language", key}}));
    EXPECT_THAT(game->Texts(), Contains(TextIn("en", "settings")));
    EXPECT_THAT(game.TakeLog(LogLevel::Error),
                ElementsAre("Language load failed: File not found: Languages/" + key));
  }
}

TEST(Languages, AFailedChangeFallsBackToEnglishOnceAndOnlyIfAsked) {
  TestGame game;
  auto& languages = game.Find<LanguageManager>();
  // This table exists and is valid JSON, but holds a number where a text belongs, so it fails
  // later than a missing file does. The folder that now serves as resources has no English table
  // either, so the fallback fails too.
  game.folder.Write("assets/Languages/bad.json", R"({"ok":1})");
  game->GetEngine().resources = Resources(game.folder.path / "assets");

  languages.ChangeLanguage("xx", false);
  EXPECT_EQ(game.TakeLog(LogLevel::Error).size(), 1U);
  // The key is stored although its table failed to load, and the texts loaded before stay in use.
  EXPECT_EQ(StoredLanguage(game), "xx");
  EXPECT_EQ(LocalText("ok"), "OK");

  // Two errors, one for each table, show that the failed fallback does not start another. The key
  // "en" is stored and the table is left without texts, so LocalText gives back the key itself.
  languages.ChangeLanguage("bad", true);
  EXPECT_THAT(game.TakeLog(LogLevel::Error),
              ElementsAre(StartsWith("Language load failed: "),
                          "Language load failed: File not found: Languages/en"));
  EXPECT_EQ(StoredLanguage(game), "en");
  EXPECT_EQ(LocalText("ok"), "ok");
}

TEST(Languages, RegisteredLabelsAreRewrittenInPlaceOfAReload) {
  TestGame game;
  auto& languages = game.Find<LanguageManager>();
  const Handle<Label> label = game->GetEngine().world.Root().AllShown<Label>().back();
  languages.languageList = {{label, "ok"}};
  languages.ChangeLanguage("uk", true);
  game->Frame();
  EXPECT_EQ(label->text, TextIn("uk", "ok"));

  // One entry has an unknown key, the other an empty handle. Each stands after a good entry, whose
  // label has its new text by the time the error ends the work.
  for (const LanguageList& broken : {LanguageList{label, "no_such_key"}, LanguageList{{}, "ok"}}) {
    languages.languageList = {{label, "settings"}, broken};
    languages.ChangeLanguage("ru", false);
    EXPECT_THAT(game.TakeLog(LogLevel::Error), ElementsAre(StartsWith("Language load failed: ")));
    EXPECT_EQ(label->text, TextIn("ru", "settings"));
  }
}

TEST(Languages, DamagedPreferencesAreKeptAsideAndTheChoiceIsOfferedAgain) {
  TestGame game;
  game.folder.Write("Preferences.json", "{");
  EXPECT_TRUE(game->CanClick("okButton"));
  EXPECT_EQ(game.folder.Read("Preferences.json.damaged"), "{");
}

TEST(Languages, PreferencesThatCannotBeOpenedAreTriedAgainBeforeTheyAreReplaced) {
  // With no choice made there is nothing new to save, and a file that opens again is read before
  // saving. Just the third case, a choice with the file still blocked, sets the old file aside as
  // damaged.
  for (const auto& [chooses, recovers] : {std::pair(false, false), {true, true}, {true, false}}) {
    TestGame game;
    const std::string stored = game.folder.Read("Preferences.json");
    std::optional<BlockedFile> blocked(game.folder.path / "Preferences.json");
    game->Frame();
    EXPECT_THAT(game.TakeLog(LogLevel::Error), testing::Contains(StartsWith("Can't read")));
    if (chooses) game->Click("okButton");
    if (recovers) blocked.reset();
    game.Relaunch();
    // Unblocks the file in the cases that kept it blocked over the relaunch, so that it can be
    // read below.
    blocked.reset();
    EXPECT_FALSE(game->CanClick("okButton"));
    const bool replaced = chooses && !recovers;
    ASSERT_EQ(game.folder.Has("Preferences.json.damaged"), replaced);
    EXPECT_EQ(game.folder.Read(replaced ? "Preferences.json.damaged" : "Preferences.json"), stored);
  }
}

}  // namespace
}  // namespace vuzevoz
