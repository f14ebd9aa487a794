/*
 * Works out whether the game may go on from which panels are showing at the moment of the call, so
 * nothing here has to be kept in step when a panel opens or closes.
 */
#include "screens/Holds.h"

#include "ads/AdMob_baner.h"
#include "board/Timer.h"
#include "platform/Engine.h"
#include "screens/Pause.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"

namespace vuzevoz::Holds {
namespace {

bool GameIsStopped() { return Platform().world.Find<ui>()->PauseLayer->IsOpen() || GameIsStuckOrOver(); }

// Wider than GameIsStopped: the two ad panels and the tutorial hold the input, but do not keep
// RunTime or HideBanner from acting.
bool InputIsHeld() {
  const auto display = Platform().world.Find<ui>();
  return GameIsStopped() || display->AdsConfirmLayer->ActiveSelf() ||
         display->AdsAlreadyShowLayer->ActiveSelf() || display->PauseLayer->tutorialLayers->ActiveSelf();
}

}  // namespace

bool GameIsStuckOrOver() {
  const World& world = Platform().world;
  const auto display = world.Find<ui>();
  return display->NoMatchLayer->ActiveSelf() || display->EndGameLayer->ActiveSelf() ||
         world.Find<Timer>()->NoTimeLayer->ActiveSelf();
}

void ReleaseInput() {
  if (!InputIsHeld()) Run().GameIsPaused = false;
}

void RunTime() {
  if (!GameIsStopped()) Platform().world.clock.timeScale = 1;
}

void HideBanner() {
  if (!GameIsStopped()) AdMob_baner::Instance->Hide();
}

}  // namespace vuzevoz::Holds
