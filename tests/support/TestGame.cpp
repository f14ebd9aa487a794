/*
 * Takes a test from files on disk to a running game and back. A saved game becomes a JSON record
 * that is encrypted into the data folder, and results are read from the shown tiles, the log or
 * files in that same folder. The game starts at the first dereference, so whatever a launch should
 * find has to be written before it. All waiting is counted in frames of the game.
 */
#include "support/TestGame.h"

#include "board/Rules.h"
#include "platform/core/Text.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "vuzevoz-XXXXXX";
  // mkdtemp replaces the X's inside the string itself, so the path is taken over only after the
  // call.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Can't make " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal is dropped instead of thrown out of the destructor, which
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((path / name).parent_path());
  Files(path).Write(path / name, bytes);
}

std::vector<std::string> SavedGame::Staircase(int width) {
  const auto side = static_cast<std::size_t>(width);
  // A number is no string, so the braces mean count and value: a width of 5 gives five rows of
  // "12345". There are nine digits, so 9 is the widest square board.
  return {side, std::string("123456789").substr(0, side)};
}

Json SavedGame::ToRecord() const {
  std::vector<int> digits;
  // The board string runs column by column, each from the bottom up, so the rows are walked
  // backwards: {"12", "34"} gives 3, 1, 4, 2. The row count also bounds the columns, so the board
  // must be square; a shorter row makes `at` throw.
  for (std::size_t column = 0; column < rows.size(); ++column) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) digits.push_back(row->at(column) - '0');
  }
  const std::string suffix = mode == Mode::Normal ? "N" : "T";
  Json record{
      {"score" + suffix, MakeCounter(score)},
      {"hiScore" + suffix, MakeCounter(best)},
      {"turnx2" + suffix, MakeCounter(doubledTurns)},
      {"hint" + suffix, MakeCounter(hints)},
      {"refill" + suffix, MakeCounter(refills)},
      {"height" + suffix, rows.size()},
      {"width" + suffix, rows.size()},
      {"loadedBoard" + suffix, ToBoardString(digits)},
      {"AdReward" + suffix, adRefillUsed},
      {"level" + suffix, level},
      {"damage" + suffix, MakeCounter(damage)},
  };
  // These three keys belong to one mode alone and so carry no suffix.
  if (mode == Mode::TimeTrial) {
    record.update({{"time", seconds}, {"playedTime", playedTime}, {"turnTime", MakeCounter(cooldown)}});
  }
  return record;
}

TestGame::TestGame(Playtest::Options launchOptions) : options(std::move(launchOptions)) {
  // Replaces any folder the caller has set.
  options.dataFolder = folder.path;
  folder.Write("Settings.json", R"({"language":"en","showtutorial":true})");
  folder.Write("Preferences.json", R"({"language":"en","languageFirst":"yes"})");
}

Playtest& TestGame::operator*() {
  if (!running) running = std::make_unique<Playtest>(options);
  return *running;
}

void TestGame::ForgetPlayer() const {
  for (const char* name : {"Settings.json", "Preferences.json"}) std::filesystem::remove(folder.path / name);
}

void TestGame::Kill() {
  // Without this, TakeLog would launch a game just to read its log.
  if (!running) return;
  EXPECT_THAT(TakeLog(LogLevel::Exception), testing::IsEmpty());
  running.reset();
  // A new run draws a new id.
  ++options.seed;
}

// Quitting comes before Kill so that exceptions logged on the way out are still checked.
void TestGame::Relaunch() {
  (*this)->Quit();
  Kill();
}

void TestGame::OpenPanel(Mode mode) { (*this)->Click(mode == Mode::Normal ? "NormalMode" : "TimeMode"); }

void TestGame::NewGame(Mode mode, int width) {
  const bool normal = mode == Mode::Normal;
  OpenPanel(mode);
  // `running` can be used directly from here on, as OpenPanel has launched the game.
  running->Set(normal ? "size_dropN" : "size_dropT", static_cast<float>(width));
  running->Click(normal ? "NormalModeNewGame" : "TimeModeNewGame");
  // The first click may leave the game on the menu, and then a second button starts it.
  if (running->Screen() == "Menu") running->Click(normal ? "NormalModeStart" : "TimeTrialModeStart");
  WaitUntil([] { return !Run().bossMove && !Run().zeroMove; });
}

void TestGame::Resume(Mode mode) {
  OpenPanel(mode);
  running->Click(mode == Mode::Normal ? "ResumeN" : "ResumeT");
}

void TestGame::Resume(const SavedGame& saved) {
  WriteSave(saved.ToRecord());
  Resume(saved.mode);
}

void TestGame::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before any frame runs. Each frame counts as 1 / fps seconds, so 30
  // seconds at 60 frames a second are about 1800 frames.
  for (double waited = 0; !condition(); waited += 1 / options.fps) {
    if (waited > seconds) throw std::runtime_error("Waited in vain");
    (*this)->Frame();
  }
}

TileView TestGame::Tile(int column, int row) {
  for (const TileView& tile : (*this)->Tiles()) {
    if (tile.column == column && tile.row == row) return tile;
  }
  throw std::runtime_error(fmt::format("No tile shows in column {}, row {}", column, row));
}

Chain TestGame::ChainOf(std::initializer_list<glm::ivec2> cells) {
  Chain chain;
  for (const glm::ivec2 cell : cells) chain.push_back(Tile(cell.x, cell.y));
  return chain;
}

void TestGame::PlayTurn(Chain chain) {
  // With no chain given and none on the board, Drag throws.
  Drag(**this, chain.empty() ? LongestChain((*this)->Tiles()) : chain);
  WaitUntil([] { return !Run().TurnIsOn; });
}

std::string TestGame::ShownBoard() {
  std::vector<int> digits;
  for (const TileView& tile : (*this)->Tiles()) digits.push_back(tile.digit);
  return ToBoardString(digits);
}

void TestGame::WriteSave(const Json& record) const {
  folder.Write("FullSave.json", SaveSystem::Encrypt(JsonText(record)));
}

Json TestGame::ReadSave() const { return ParseJsonObject(SaveSystem::Decrypt(folder.Read("FullSave.json"))); }

std::vector<Json> TestGame::Events(const std::string& name) const {
  std::vector<Json> events;
  // Until the file exists there are simply no events.
  const std::string text = folder.Has("analytics.jsonl") ? folder.Read("analytics.jsonl") : "";
  for (const std::string_view line : Split(text, '\n')) {
    if (line.empty()) continue;
    if (const Json event = ParseJsonObject(line); event.at("event") == name)
      events.push_back(event.at("parameters"));
  }
  return events;
}

std::vector<std::string> TestGame::TakeLog(LogLevel level) {
  std::vector<std::string> texts;
  // Each text is copied out before its line is erased, and lines of other levels stay.
  std::erase_if((*this)->log, [&](const LogLine& line) {
    if (line.level == level) texts.push_back(line.text);
    return line.level == level;
  });
  return texts;
}

}  // namespace vuzevoz
