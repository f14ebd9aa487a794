// Plays the game in a folder of its own and, like a window, draws every frame. It times each of them.
#pragma once

#include "playtest/Bot.h"

namespace vuzevoz {

// In milliseconds. `cpu` is the game thread's share of `whole`, which a busy machine disturbs less.
struct FrameTime {
  double update, whole, cpu;
};

class Player {
 public:
  explicit Player(double fps = 60);
  Player(const Player&) = delete;
  ~Player();

  std::vector<FrameTime> frames;
  // Unwatched frames are neither drawn nor timed.
  bool watching = true;

  Playtest* operator->() { return &*game; }

  void Wait(double seconds);
  void Click(const std::string& name);
  // Quits and starts again, with nothing rasterised.
  void Relaunch();
  // From the menu's main panel to the first frame of a new 9×9 game.
  void StartGame();
  // Until the battle stands still and the board takes a chain.
  void WaitForTurn();
  // Draws the longest chain and waits for all that follows from it. False if the game is over.
  bool PlayTurn();
  void LeaveToMenu();

 private:
  void Frame(const std::function<void()>& step);

  Playtest::Options options;
  std::optional<Playtest> game;
};

}  // namespace vuzevoz
