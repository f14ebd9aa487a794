// The state of a run, carried from screen to screen: the mode, the flags through which the components of the
// game screen coordinate, and the stored values of both modes' games. The texts among those are protected
// counters, except the board strings.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/LongLived.h"
#include "platform/input/Input.h"
#include "state/Counter.h"
#include "state/Mode.h"

namespace vuzevoz {

class PlayerResource final : public LongLived<PlayerResource> {
  const std::string zero = MakeCounter(0);

 public:
  bool anim_board_destroy = false;
  // The run's random number, which disguises the clock in memory.
  int id = 0;
  float speed = 0;
  float weaponSpeed = 0;
  std::string gameMode;
  bool GameIsPaused = false;
  bool TurnIsOn = false;
  // Asks the game screen to resume the stored game.
  bool isLoaded = false;
  // Each boss's health.
  std::vector<int> scoreToNextLevel;
  bool bossMove = false;
  bool zeroMove = false;
  bool starttimer = false;
  bool adsAlreadyLoading = false;

  std::string scoreN = zero, hiScoreN = zero, turnx2N = zero, hintN = zero, refillN = zero;
  int heightN = 0, widthN = 0;
  bool AdRewardN = false;
  int levelN = 0;
  std::string damageN = zero;
  bool EndGameN = false;
  std::string loadedBoardN;

  // The seconds left, plus `id` once the game screen's clock has started. Both times are doubles because a
  // float that large can't take a frame's few milliseconds.
  double time = 0;
  double playedTime = 0;
  // The extra-time button's recharge: each chain takes one off, and at 0 the button is ready.
  std::string turnTime = zero;
  std::string turnx2T = zero, scoreT = zero, hiScoreT = zero, hintT = zero, refillT = zero;
  int heightT = 0, widthT = 0;
  bool AdRewardT = false;
  int levelT = 0;
  std::string damageT = zero;
  bool EndGameT = false;
  std::string loadedBoardT;

  KeyCode screenShotButton = KeyCode::None;

  // Nothing before the first game of the run.
  [[nodiscard]] std::optional<Mode> CurrentMode() const;
  [[nodiscard]] bool InTimeTrial() const { return CurrentMode() == Mode::TimeTrial; }

  // The level without a boss, which is also the number of bosses.
  [[nodiscard]] int FinalLevel() const { return static_cast<int>(scoreToNextLevel.size()); }
  // The damage total at which a level begins.
  [[nodiscard]] int DamageBefore(int level) const;

  [[nodiscard]] double SecondsLeft() const { return timeHoldsId ? time - id : time; }
  void SetSecondsLeft(double seconds);
  // A full clock that stands until the first level begins, and no time played.
  void ResetClock();
  // Adds `id` to `time`, unless it is there already.
  void DisguiseTime();

  void Awake() override;
  void Update() override;

 private:
  bool timeHoldsId = false;
};

inline PlayerResource& Run() { return *PlayerResource::Instance; }

}  // namespace vuzevoz
