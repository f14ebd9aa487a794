// Small life that runs by itself: flickering lamps, idling figures, and the hook on the tiles' last
// animation.
#pragma once

#include "platform/animation/Animator.h"

namespace vuzevoz {

// Makes the light on its object flicker by a tenth, for `blinkTimer` seconds at random intervals.
class LampControl final : public Component {
 public:
  float minValue = 0;
  float maxValue = 0;
  float blinkTimer = 0;

  Routine StartRandomBlinkAfterDelay(float delay);
  Routine BlinkRandomly();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] float RandomPause() const;

  float basicIntensity = 0;
  RoutineHandle routine;
  Handle<Light2D> lampLight;
};

// Plays one of a figure's three idles now and again, until its object is first switched off.
class NumberAnimController final : public Component {
 public:
  void RandomAnimStart() { StartRoutine(PlayRandomly()); }
  Routine PlayRandomly();

  void Awake() override { animator = Object().Get<Animator>(); }
  void Start() override;
  Members Exposed() override {
    return {.methods = {{"RandomAnimStart", [this] { RandomAnimStart(); }}}};
  }

 private:
  static constexpr std::array clips{"idle0", "idle1", "idle2"};
  Handle<Animator> animator;
};

class destroy final : public StateHook {
 public:
  void OnStateExit() override;
};

}  // namespace vuzevoz
