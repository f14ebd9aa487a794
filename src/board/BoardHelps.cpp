/*
 * Handles the four helps that are earned by watching an ad: hints, a re-deal, doubled turns and
 * extra time. A request marks the help in requestedHelps, blocks its buttons and asks AdMob_baner
 * for the ad. The reward handler stores the gain and resumes the game, and the close handler sets
 * the buttons right and resumes again if the mark is still there. A close without a request thus
 * leaves a pause alone.
 */
#include "ads/AdMob_baner.h"
#include "board/Board.h"
#include "screens/Pause.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

constexpr int hintsForAnAd = 3;
constexpr int doubledTurnsForAnAd = 30;
constexpr double secondsForAnAd = 60;

// The ad took the focus, and that opened the pause menu.
void ResumeAfterAd(Pause& pause, ui& display) {
  pause.Resume();
  Run().adsAlreadyLoading = false;
  display.AdsAlreadyLoadingClose();
}

}  // namespace

std::vector<Handle<Button>> Board::ButtonsOf(Help help) const {
  switch (help) {
    case Help::Hint: return {ui->AdHintButton};
    case Help::Refill: return {ui->AdRefillButton, ui->AdRefillButtonLayer};
    case Help::TurnX2: return {ui->DamageX2Button, ui->ScoreX2Button};
    case Help::PlusTime: break;
  }
  // PlusTime breaks out to this return, so a value comes back on every path.
  return {ui->PlusTimeButton};
}

void Board::BeginRequest(Help help) {
  // The mark stays through the reward and is cleared in EndHandOver. Until then RestoreButtons may
  // change whether the buttons can be pressed.
  requestedHelps.at(static_cast<std::size_t>(help)) = true;
  for (const auto& button : ButtonsOf(help)) {
    button->interactable = false;
    Faces(button).MainImage->SetActive(false);
    Faces(button).LoadingImage->SetActive(true);
  }
}

// An ad can also fail in the background, with no request under way. Then only the faces are touched.
void Board::RestoreButtons(Help help, bool usable) {
  for (const auto& button : ButtonsOf(help)) {
    if (requestedHelps.at(static_cast<std::size_t>(help))) button->interactable = usable;
    Faces(button).MainImage->SetActive(true);
    Faces(button).LoadingImage->SetActive(false);
  }
}

// A request outlasts its reward: the ad is still open then, and the game can be paused again behind it.
void Board::EndHandOver(Help help) {
  // Reading and clearing the mark in one step means that a repeated close doesn't resume the game
  // again.
  if (std::exchange(requestedHelps.at(static_cast<std::size_t>(help)), false)) ResumeAfterAd(*pause, *ui);
}

void Board::AdHint() {
  BeginRequest(Help::Hint);
  AdMob_baner::Instance->ShowRewardAdHint();
}

void Board::AdHintRecieve() {
  // Sets the count to 3 and doesn't add to it; HintButton offers the ad once the count is at 0.
  Store(hints, hintsForAnAd, "hints");
  ui->HintButton->SetActive(true);
  ui->AdHintButton->SetActive(false);
  RestoreButtons(Help::Hint, true);
  ResumeAfterAd(*pause, *ui);
}

void Board::AdHintClose() {
  // Must come before EndHandOver, which clears the mark that lets the button become usable again.
  RestoreButtons(Help::Hint, true);
  EndHandOver(Help::Hint);
}

void Board::AdRefill() {
  BeginRequest(Help::Refill);
  for (const auto& button : ButtonsOf(Help::Refill)) {
    Faces(button).SecondImage->SetActive(false);
    Faces(button).CountText->text = "";
  }
  AdMob_baner::Instance->ShowRewardAdRefill();
}

void Board::AdRefillRecieve() {
  // Set before ShowAdRefillState, which reads it. From now on CheckEndGame ends the game when no
  // move and no stored re-deal is left.
  AdReward = true;
  ToPlayerResources("AdReward");
  ShowAdRefillState();
  CloseNoMatch();
  Redeal();
  ResumeAfterAd(*pause, *ui);
}

void Board::AdRefillClose() {
  ShowAdRefillState();
  EndHandOver(Help::Refill);
}

// Works from AdReward alone, so the reward and the close can both call it: an unused ad gives a
// usable button with the count 1, a used one a blocked button with the second image and no count.
void Board::ShowAdRefillState() {
  for (const auto& button : ButtonsOf(Help::Refill)) {
    button->interactable = !AdReward;
    const ButtonController& faces = Faces(button);
    faces.MainImage->SetActive(!AdReward);
    faces.SecondImage->SetActive(AdReward);
    faces.LoadingImage->SetActive(false);
    faces.CountText->text = std::string(AdReward ? "" : "1");
  }
}

void Board::AdTurnX2() {
  BeginRequest(Help::TurnX2);
  AdMob_baner::Instance->ShowRewardAdTurnX2();
}

void Board::AdTurnX2Recieve() {
  // A reward that arrives while doubled turns are left is dropped, so it neither adds to the 30
  // nor restarts them.
  if (ReadCounter(turnx2) > 0) return;
  ui->ShowDoubledTurns(true);
  Store(turnx2, doubledTurnsForAnAd, "turnx2");
  RestoreButtons(Help::TurnX2, false);
  ResumeAfterAd(*pause, *ui);
}

void Board::AdTurnX2Close() {
  // The count tells how the ad ended: after a reward it is 30 and the buttons stay blocked,
  // without one it is 0 and they can be pressed again.
  RestoreButtons(Help::TurnX2, ReadCounter(turnx2) <= 0);
  EndHandOver(Help::TurnX2);
}

void Board::AdPlusTime() {
  BeginRequest(Help::PlusTime);
  AdMob_baner::Instance->ShowRewardAdPlusTime();
}

void Board::AdPlusTimeRecieve() {
  // turnTime holds the cooldown, so no second grant is made until it has run down.
  if (ReadCounter(turnTime) > 0) return;
  Run().time += secondsForAnAd;
  Store(turnTime, extraTimeCooldown, "turnTime");
  Faces(ui->PlusTimeButton).SecondImage->SetActive(true);
  RestoreButtons(Help::PlusTime, false);
  ResumeAfterAd(*pause, *ui);
}

void Board::AdPlusTimeClose() {
  // A failed load comes here in normal mode too, where there is no cooldown to read.
  RestoreButtons(Help::PlusTime, Run().InTimeTrial() && ReadCounter(turnTime) <= 0);
  EndHandOver(Help::PlusTime);
}

}  // namespace vuzevoz
