// Feeds one of the game's readers with damaged files, and then plays on with whatever it made of them.
#include <CLI/CLI.hpp>

#include "platform/storage/Crypto.h"
#include "platform/storage/Json.h"
#include "services/Reports.h"
#include "state/Counter.h"
#include "state/SaveSystem.h"
#include "stress/Stress.h"

namespace vuzevoz {
namespace {

// Includes both ends of int, where a reader that adds or subtracts one more would overflow.
int OddNumber(Dice& dice) {
  return dice.Pick(
      {0, 1, -1, 4, 5, 8, 9, 10, 100, 899, 900, 399'900, 46'341, INT_MAX, INT_MAX - 20, INT_MIN});
}

// Makes one, two or eight edits, one on top of another. Later edits work on text that is already
// damaged, and may find it much shorter or longer.
std::string MutateBytes(std::string bytes, Dice& dice) {
  for (int edits = dice.Pick({1, 1, 2, 8}); edits > 0; --edits) {
    // The position may be the very end, which the string's own edits accept: an erase there does
    // nothing, and a replace appends.
    const std::size_t at = dice.Below(bytes.size() + 1);
    const std::size_t length = dice.Pick<std::size_t>({1, 1, 2, 8, 32});
    switch (dice.Range(0, 7)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.erase(at, length); break;
      case 2: bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length)); break;
      case 3: bytes.replace(at, 1, 1, static_cast<char>(dice.Next())); break;
      case 4:
        // A long run of "[" or "{" nests the JSON thousands deep, which tests a parser in another
        // way than a stray character does.
        bytes.insert(at, dice.Pick<std::size_t>({1, 40, 20'000}), dice.Pick(std::string_view("[{9 *\xff")));
        break;
      case 5:
        bytes.insert(at, dice.Pick({"-", "e99", ".5", "\\u0000", "\\ud800", "\xef\xbb\xbf", "\"", "=", "*"}));
        break;
      // Overwriting with a digit often leaves the text readable but with another value, so the
      // damage gets past the parser.
      default: bytes.replace(at, 1, 1, static_cast<char>('0' + dice.Range(0, 10)));
    }
  }
  return bytes;
}

// Mostly of the same kind as before, so that it gets past the first checks.
Json OddValue(const Json& before, Dice& dice) {
  static const Json anything =
      Json::parse(R"([null, true, false, 0, -0.0, 0.5, -0.99, 1e-40, 9999999, 1e30, -1e30,
      1e300, 2147483648, 9223372036854775807, -9223372036854775808, 18446744073709551615, "", "no", "yes", "uk",
      "ru", "EN", "../Languages/en", "{}{0}%s%n", "\u0000", "\n", "NaN", [], [[]], [1, 2, 3, 4], {}, {"a": 1}])");
  // A quarter of the values may change their type, whatever was there before.
  if (dice.OneIn(4)) return dice.Pick(anything);
  if (before.is_boolean()) return !before.get<bool>();
  // Entries 3 to 15 of the list are its thirteen numbers, from 0 to 18446744073709551615. Adding
  // or moving entries means changing these two figures.
  if (before.is_number()) return dice.OneIn(2) ? Json(OddNumber(dice)) : anything[3 + dice.Below(13)];
  if (!before.is_string()) return dice.Pick(anything);
  // Counters are stored as encrypted text. Any other string is damaged as it stands, but a counter
  // gets a new number, encrypted again, so that the reader gets through to the number itself.
  if (!TryReadCounter(before)) return MutateBytes(before, dice);
  const std::string number = std::to_string(OddNumber(dice));
  return SaveSystem::Encrypt(dice.OneIn(5) ? MutateBytes(number, dice) : number);
}

// Walks down from the root by random members until it meets a plain value or an empty container,
// and replaces that. Now and then it stops early: it swaps a whole branch for something else,
// erases a member, or puts one of the container's values in another's place.
void MutateValue(Json& value, Dice& dice) {
  if (!value.is_structured() || value.empty() || dice.OneIn(30)) {
    value = OddValue(value, dice);
    return;
  }
  const auto member = std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.Below(value.size())));
  switch (dice.Range(0, 12)) {
    case 0: value.erase(member); break;
    case 1: *member = dice.Pick(value); break;
    default: MutateValue(*member, dice);
  }
}

// The edits add up in the same tree. One result in six has its text damaged too, which may stop it
// from being JSON at all.
std::string Mutate(Json json, Dice& dice) {
  for (int edits = dice.Pick({1, 2, 3, 6}); edits > 0; --edits) MutateValue(json, dice);
  return dice.OneIn(6) ? MutateBytes(JsonText(json), dice) : JsonText(json);
}

// Tells whether the reader still finds two games to go on with, each with a score and neither of
// them over. A save that fails this would never put its oddities in front of the player's board.
bool BothGamesResume(const Json& save) {
  if (!save.is_object()) return false;
  const FullSaves read = ParseFullSave(JsonText(save), finalLevel).record;
  return ReadCounter(read.scoreN) != 0 && ReadCounter(read.scoreT) != 0 && !read.EndGameN && !read.EndGameT;
}

// A launch is slow and the reader is fast, so this piles up every oddity that the reader lets through.
std::string OddestSave(Dice& dice) {
  Json save = Json::parse(ToJson(RandomSave(dice)));
  for (int tries = 0; tries < 50; ++tries) {
    // The change is tried on a copy, so one that spoils the save is dropped and the next try
    // starts from the last good state. Up to 50 oddities can gather in this way.
    Json odder = save;
    MutateValue(odder, dice);
    if (BothGamesResume(odder)) save = std::move(odder);
  }
  return JsonText(save);
}

// Half the time the Base64 text itself is damaged. Otherwise the bytes beneath it are, and are
// encoded afresh, so the damage first shows in decryption. The text must be valid Base64, or
// value() throws.
std::string MutateOverCipher(const std::string& text, Dice& dice) {
  return dice.OneIn(2) ? MutateBytes(text, dice) : ToBase64(MutateBytes(FromBase64(text).value(), dice));
}

using Folder = std::map<std::string, std::string>;

// A returning player's files, of which the reader's own are damaged.
Folder MakeInput(const std::string& reader, Dice& dice) {
  // Only the files of the chosen reader are damaged. The others are written whole, so that a fault
  // points to that reader.
  const auto text = [&](const char* owner, const Json& json) {
    return reader == owner ? Mutate(json, dice) : JsonText(json);
  };
  // Half the damaged saves are built to resume both games, and the rest are damaged freely and may
  // be refused at the start.
  const auto save = [&](const char* owner) {
    return reader == owner && dice.OneIn(2) ? OddestSave(dice)
                                            : text(owner, Json::parse(ToJson(RandomSave(dice))));
  };
  const Json settings{{"music_off", false}, {"sfx_off", true},  {"music_vol", -10.0},
                      {"sfx_vol", -3.0},    {"language", "en"}, {"showtutorial", true}};
  const Json leaderboards{{GPGSIds::leaderboard_top_score__normal_mode, {900, 50, 0}},
                          {GPGSIds::leaderboard_top_score__time_limit_mode, {70}},
                          {GPGSIds::leaderboard_play_time_time_limit_mode, {125'300, 61'000}}};
  Json achievements;
  for (const char* id : bossAchievements) achievements[id] = dice.Pick({0.0, 50.0, 100.0});

  // The local save is encrypted and the cloud copy is plain JSON, so each has its damage done
  // before that step.
  Folder files{
      {saveFile, SaveSystem::Encrypt(save("save"))},
      {cloudFile, save("cloud")},
      {"Settings.json", text("settings", settings)},
      {"Preferences.json", text("preferences", {{"language", "en"}, {"languageFirst", "yes"}})},
      {"services/leaderboards.json", text("services", leaderboards)},
      {"services/achievements.json", text("services", achievements)},
  };
  // This comes on top of any damage to the JSON within, since files[saveFile] is already encrypted
  // here.
  if (reader == "save" && dice.OneIn(6)) files[saveFile] = MutateOverCipher(files[saveFile], dice);
  return files;
}

// Returns whether the reader took the input, or at least part of it.
bool Play(const std::string& reader, const std::filesystem::path& folder, Dice& dice) {
  // The game's seed is drawn from the same dice, so the run's own seed settles this as well.
  Playtest game({.dataFolder = folder, .seed = dice.Next(), .size = {135, 240}, .fps = 3});
  const auto click = [&game](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      game.Click(name);
      game.Frame();
    }
  };
  const auto sometimesDraw = [&] {
    if (dice.OneIn(30)) game.GetEngine().Draw();
  };
  game.Frame();
  if (game.CanClick("okButton")) click({"okButton"});

  // Each reader needs its own way in: the cloud copy is loaded by hand, and the services are shown
  // on their screens. The local save needs no extra clicks.
  if (reader == "cloud") {
    click({"cloudLoad", "ReWrite:true"});
  } else if (reader == "services") {
    for (const char* screen : {"leaderBoard", "achievement"}) {
      click({screen});
      sometimesDraw();
      click({"ServiceClose"});
    }
  } else if (reader != "save") {
    click({"Setting"});
    sometimesDraw();
  }
  ScoreAChain(game, dice.Pick({Mode::Normal, Mode::TimeTrial}));
  sometimesDraw();
  // A new game submits the scores, so they too meet what was read.
  if (dice.OneIn(4)) {
    game.Key(KeyCode::Escape);
    if (game.CanClick("RestartLayer")) click({"RestartLayer", "Restart:true"});
  }
  game.Quit();

  // Damage that the game notices and sets aside is no fault and only lowers the count of inputs
  // taken. A logged exception is a fault and ends the run.
  bool taken = true;
  for (const auto& [level, text] : game.log) {
    if (level == LogLevel::Exception) throw std::runtime_error("the game logged: " + text);
    if (text.find("is kept as") != std::string::npos || text.starts_with("The cloud save was not"))
      taken = false;
  }
  // The result is dropped: this is here to throw if the file that the game left behind can't be
  // read.
  ParseFullSave(SaveSystem::Decrypt(Files::Read(folder / saveFile)), finalLevel);
  return taken;
}

}  // namespace
}  // namespace vuzevoz

int main(int argc, char** argv) {
  using namespace vuzevoz;
  std::string reader;
  std::uint64_t seed = 1;
  double seconds = 60;
  CLI::App app(
      "Plays Vuzevoz from damaged files. Those that break it are left in the working folder's input/.");
  app.add_option("reader", reader, "Whose files to damage")
      ->required()
      ->check(CLI::IsMember({"save", "settings", "preferences", "cloud", "services"}));
  app.add_option("--seed", seed, "The seed of every choice");
  app.add_option("--seconds", seconds, "How long to go on");
  CLI11_PARSE(app, argc, argv);

  return InScratchFolder([&](const std::filesystem::path& folder) {
    // One set of dice serves the whole run, so an input depends on all those before it, and
    // repeating one means starting again from the seed.
    Dice dice(seed);
    long inputs = 0;
    long taken = 0;
    const auto end = std::chrono::steady_clock::now() + Seconds(seconds);
    // The clock is read between inputs, so the last one may run past the end.
    for (; std::chrono::steady_clock::now() < end; ++inputs) {
      std::filesystem::remove_all(folder / "data");
      // The game rewrites its files, and a crash would leave no time to save the input afterwards.
      for (const auto& [name, bytes] : MakeInput(reader, dice)) {
        // The game works on "data" while "input" keeps the bytes as they were made, ready to look
        // at if Play throws or the process dies.
        for (const char* copy : {"input", "data"}) WriteFile(folder / copy / name, bytes);
      }
      if (Play(reader, folder / "data", dice)) ++taken;
    }
    fmt::print("{}, seed {}: {} inputs, {} of them taken, and no fault\n", reader, seed, inputs, taken);
  });
}
