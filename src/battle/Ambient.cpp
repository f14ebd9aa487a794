/*
 * Drives idle motion with routines that wait for random spans. A lamp waits once and then hands
 * over to an endless blink loop, with `routine` naming whichever of the two is current. A figure's
 * loop begins through a delayed call by name.
 */
#include "battle/Ambient.h"

#include "platform/Engine.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void LampControl::Awake() {
  lampLight = Object().Get<Light2D>();
  if (!lampLight) return Log::Error("На об'єкті '{}' відсутній компонент Light2D!", Object().name);
  basicIntensity = lampLight->intensity;
}

void LampControl::OnEnable() { routine = StartRoutine(StartRandomBlinkAfterDelay(RandomPause())); }

void LampControl::OnDisable() {
  routine.Stop();
  // The lamp may be switched off in mid-blink, so its resting brightness is put back.
  if (lampLight) lampLight->intensity = basicIntensity;
}

float LampControl::RandomPause() const { return GetWorld().random.Range(minValue, maxValue); }

Routine LampControl::StartRandomBlinkAfterDelay(float delay) {
  co_await WaitFor(Seconds(delay));
  // Replaces the handle of the delay that is now ending, so that OnDisable stops the blinking.
  routine = StartRoutine(BlinkRandomly());
}

Routine LampControl::BlinkRandomly() {
  while (lampLight) {
    const float swing = basicIntensity / 10;
    // A resting intensity of 2 gives a value between 1.8 and 2.2.
    lampLight->intensity = GetWorld().random.Range(basicIntensity - swing, basicIntensity + swing);
    co_await WaitFor(Seconds(blinkTimer));
    lampLight->intensity = basicIntensity;
    co_await WaitFor(Seconds(RandomPause()));
  }
}

void NumberAnimController::Start() {
  // The name must match the entry in Exposed.
  Invoke("RandomAnimStart", Seconds(GetWorld().random.Range(1.0F, 10.0F)));
}

Routine NumberAnimController::PlayRandomly() {
  Random& random = GetWorld().random;
  for (;;) {
    animator->SetTrigger(clips.at(static_cast<std::size_t>(random.Range(0, 3))));
    co_await WaitFor(Seconds(random.Range(5.0F, 10.0F)));
  }
}

void destroy::OnStateExit() { Run().anim_board_destroy = true; }

}  // namespace vuzevoz
