/*
 * Runs one shared cycle of load, show, outcome and reload for the four rewarded slots. Each slot
 * carries pointers to its own callbacks and board handlers, so the generic methods need no
 * branching by ad. Loaded fills `loaded`, ShowAd copies it to `showing`, and the ad's callbacks
 * lead through HandOverAndReload back to Request.
 */
#include "ads/AdMob_baner.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

using Ads = AdMob_baner;

// clang-format off
AdMob_baner::AdMob_baner()
    : adHint{"Hint", &Board::AdHintRecieve, &Board::AdHintClose,
             &Ads::OnRewardAdHintLoaded, &Ads::OnRewardAdHintClosed,
             &Ads::OnRewardAdHintShowFailed, &Ads::OnRewardAdHintRewarded},
      adRefill{"Refill", &Board::AdRefillRecieve, &Board::AdRefillClose,
               &Ads::OnRewardAdRefillLoaded, &Ads::OnRewardAdRefillClosed,
               &Ads::OnRewardAdRefillShowFailed, &Ads::OnRewardAdRefillRewarded},
      adTurnX2{"TurnX2", &Board::AdTurnX2Recieve, &Board::AdTurnX2Close,
               &Ads::OnRewardAdTurnX2Loaded, &Ads::OnRewardAdTurnX2Closed,
               &Ads::OnRewardAdTurnX2ShowFailed, &Ads::OnRewardAdTurnX2Rewarded},
      adPlusTime{"PlusTime", &Board::AdPlusTimeRecieve, &Board::AdPlusTimeClose,
                 &Ads::OnRewardAdPlusTimeLoaded, &Ads::OnRewardAdPlusTimeClosed,
                 &Ads::OnRewardAdPlusTimeShowFailed, &Ads::OnRewardAdPlusTimeRewarded} {}
// clang-format on

void AdMob_baner::Request(Slot& slot) {
  // Emptied first, so that ShowAd treats the slot as not ready until the new ad arrives.
  slot.loaded.reset();
  Platform().adNetwork->LoadRewardedAd(rewardAdUnitId, std::bind_front(slot.onLoaded, this));
}

void AdMob_baner::Loaded(Slot& slot, Ad ad, const std::string& error) {
  if (ad && error.empty()) {
    // The callbacks are attached before the ad is stored, so an ad in `loaded` can already report
    // its end.
    ad->onClosed = std::bind_front(slot.onClosed, this);
    ad->onShowFailed = std::bind_front(slot.onShowFailed, this);
    slot.loaded = std::move(ad);
    return;
  }
  Log::Error("[AdMob] {} load failed: {}", slot.word, error);
  // The request of an ad that is on its way is ended by that ad, not by a spare that failed.
  if (board && !slot.showing) std::invoke(slot.close, *board);
}

void AdMob_baner::ShowAd(Slot& slot) {
  if (slot.loaded && slot.loaded->CanShow()) {
    // A second reference keeps this ad alive when Request empties `loaded`.
    slot.showing = slot.loaded;
    StartRoutine(ShowWhenTurnEnds(slot.showing, std::bind_front(slot.onRewarded, this)));
    return;
  }
  if (&slot == &adHint) Log::Warning("[AdMob] Hint not ready");
  HandOverAndReload(slot, slot.close);
}

Routine AdMob_baner::ShowWhenTurnEnds(Ad& ad, RewardedAd::Reward onReward) {
  // Copied at the start, because `board` can change while the routine waits.
  const Handle<Board> asker = board;
  const auto askerStays = [&] { return asker && !GetWorld().ScreenIsLeaving(); };
  while (askerStays() && Run().TurnIsOn) co_await NextFrame();

  // Shown any later, the ad would reward a game that never asked for it.
  if (!askerStays()) ad.reset();
  // `ad` refers to the slot's `showing`, so it is empty here if the slot was cleared during the
  // wait.
  if (ad) ad->Show(onReward);
}

void AdMob_baner::Closed(Slot& slot) {
  Log::Info("[AdMob] {} closed", slot.word);
  slot.showing.reset();
  HandOverAndReload(slot, slot.close);
}

void AdMob_baner::ShowFailed(Slot& slot, const std::string& message) {
  Log::Error("[AdMob] {} failed to show: {}", slot.word, message);
  slot.showing.reset();
  HandOverAndReload(slot, slot.close);
}

void AdMob_baner::Rewarded(Slot& slot, double amount) {
  if (&slot == &adHint) Log::Info("[AdMob] Hint rewarded: {}", amount);
  // `showing` stays set here, so if the reload fails before the ad has closed, Loaded does not
  // send the board a close as well.
  HandOverAndReload(slot, slot.grant);
}

void AdMob_baner::HandOverAndReload(Slot& slot, void (Board::*handler)()) {
  // Without a board the outcome is dropped, but the slot still reloads.
  if (board) std::invoke(handler, *board);
  Request(slot);
}

}  // namespace vuzevoz
