/*
 * Keeps the clock of the time trial, finds the current mode and takes screenshots on a key. `time`
 * may hold the seconds plus `id`, and `timeHoldsId` says which, so the two have to change
 * together.
 */
#include "state/PlayerResource.h"

#include <numeric>

#include "platform/Engine.h"
#include "platform/core/Text.h"

namespace vuzevoz {

void PlayerResource::Awake() {
  Claim();
  Platform().input.multiTouchEnabled = false;
  id = GetWorld().random.Range(10000, 100000);
}

void PlayerResource::Update() {
  Engine& engine = Platform();
  if (!engine.input.KeyPressed(screenShotButton)) return;
  engine.CaptureScreenshot("screenshot " + LocalTimeText(engine.calendar(), "%m - %d - %y(%H - %M - %S)") +
                           ".png");
}

std::optional<Mode> PlayerResource::CurrentMode() const {
  for (const Mode mode : {Mode::Normal, Mode::TimeTrial}) {
    if (gameMode == ModeName(mode)) return mode;
  }
  return {};
}

int PlayerResource::DamageBefore(int level) const {
  // Adds up the health of the bosses before the level: with 100, 200 and 300, level 2 begins at
  // 300. The clamp keeps the end of the range inside the list.
  return std::accumulate(scoreToNextLevel.begin(),
                         scoreToNextLevel.begin() + std::clamp(level, 0, FinalLevel()), 0);
}

void PlayerResource::SetSecondsLeft(double seconds) {
  time = seconds;
  timeHoldsId = false;
}

void PlayerResource::ResetClock() {
  starttimer = false;
  SetSecondsLeft(NewGame::seconds);
  playedTime = 0;
}

void PlayerResource::DisguiseTime() {
  // The exchange makes a second call harmless, as `id` is added just once.
  if (!std::exchange(timeHoldsId, true)) time += id;
}

}  // namespace vuzevoz
