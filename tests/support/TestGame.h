// The whole game for a test: a data folder of its own, prepared saves, relaunches and the usual first clicks.
// An exception that ends one of the game's handlers fails the test, unless the test takes it from the log.
#pragma once

#include <gmock/gmock.h>

#include "platform/storage/Json.h"
#include "playtest/BlockedFile.h"
#include "playtest/Bot.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::filesystem::path path;

  [[nodiscard]] bool Has(const std::string& name) const { return Files::Exists(path / name); }
  [[nodiscard]] std::string Read(const std::string& name) const { return Files::Read(path / name); }
  void Write(const std::string& name, const std::string& bytes) const;
};

// One mode's game, in plain numbers.
struct SavedGame {
  Mode mode = Mode::Normal;
  // As it is seen, from the top row down, such as {"12345", "23451", ...}. The rows give the size.
  std::vector<std::string> rows = Staircase(5);
  int score = 100;
  int best = 100;
  int level = 0;
  int damage = 0;
  int hints = 3;
  int refills = 1;
  int doubledTurns = 0;
  bool adRefillUsed = false;
  float seconds = 120;
  float playedTime = 0;
  int cooldown = 0;

  // Every row runs from 1 to `width`.
  static std::vector<std::string> Staircase(int width);
  static std::vector<std::string> NoMoves() { return {5, "11111"}; }
  // The keys of the full save that hold this game.
  [[nodiscard]] Json ToRecord() const;
};

class TestGame {
 public:
  // The folder starts as that of a player who has chosen English and seen the tutorial.
  explicit TestGame(Playtest::Options options = {});
  ~TestGame() { Kill(); }

  TemporaryFolder folder;
  // For the next launch.
  Playtest::Options options;

  // The running game, which is launched at first use.
  Playtest& operator*();
  Playtest* operator->() { return &**this; }
  template <class T>
  T& Find() {
    return *(*this)->GetEngine().world.Find<T>();
  }

  void ForgetPlayer() const;
  void Kill();
  // Quits, so that the next use starts the game again.
  void Relaunch();

  // These start on the menu's main panel. A new game is waited for until its first boss stands ready.
  void OpenPanel(Mode mode);
  void NewGame(Mode mode = Mode::Normal, int width = 5);
  void Resume(Mode mode = Mode::Normal);
  void Resume(const SavedGame& saved);

  // Runs frames until the condition holds, and throws if that takes longer than `seconds`.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  [[nodiscard]] TileView Tile(int column, int row);
  [[nodiscard]] Chain ChainOf(std::initializer_list<glm::ivec2> cells);
  // Draws the chain, by default the longest, and waits for its refill.
  void PlayTurn(Chain chain = {});

  // The current mode's values in the run-wide state.
  [[nodiscard]] static ModeFields Stored() { return FieldsOf(Run(), Run().CurrentMode().value()); }
  [[nodiscard]] static int Score() { return ReadCounter(Stored().score); }
  // The tiles on the screen, as a board string.
  [[nodiscard]] std::string ShownBoard();

  void WriteSave(const Json& record) const;
  [[nodiscard]] Json ReadSave() const;
  // The parameters of each analytics event of that name so far.
  [[nodiscard]] std::vector<Json> Events(const std::string& name) const;
  // Takes the lines of one level out of the log.
  std::vector<std::string> TakeLog(LogLevel level);

 private:
  std::unique_ptr<Playtest> running;
};

}  // namespace vuzevoz
