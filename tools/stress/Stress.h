// What the monkey and the fuzzer share: dice, plausible saves and a player who finds the way to the board.
#pragma once

#include "playtest/Bot.h"
#include "services/FullSaves.h"
#include "state/Mode.h"

namespace vuzevoz {

constexpr const char* saveFile = "FullSave.json";
constexpr const char* cloudFile = "services/saved-games/Vuzevoz";
constexpr int finalLevel = 9;

struct Dice : Random {
  using Random::Random;

  bool OneIn(int chances) { return Range(0, chances) == 0; }
  std::size_t Below(std::size_t count) { return count == 0 ? 0 : Next() % count; }
  template <class Items>
  auto Pick(const Items& items) {
    return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(Below(std::size(items))));
  }
  template <class T>
  T Pick(std::initializer_list<T> items) {
    return Pick<std::initializer_list<T>>(items);
  }
};

// Sound games in both modes, often on the brink: of a boss's fall, of the last move or of the last second.
FullSaves RandomSave(Dice& dice);

// Runs `work` in a new temporary folder and returns the exit status. A failure, or a crash, leaves the
// folder.
int InScratchFolder(const std::function<void(const std::filesystem::path&)>& work);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// From wherever the game is, and with the pointer alone, scores a chain and sees it refilled. Throws if there
// is no way to. From the menu it goes into `mode`, and resumes its game if it can.
void ScoreAChain(Playtest& game, Mode mode);

}  // namespace vuzevoz
