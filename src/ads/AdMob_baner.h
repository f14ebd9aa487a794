// The game's one connection to the ad network: the bottom banner, and a slot for each of the four rewarded
// ads. A slot loads ahead of need, shows its ad once no turn runs, and hands every outcome to the board.
#pragma once

#include "BuildSettings.h"
#include "platform/clients/AdNetwork.h"
#include "platform/core/LongLived.h"

namespace vuzevoz {

class Board;

class AdMob_baner final : public LongLived<AdMob_baner> {
 public:
  // Empty on the menu, where outcomes reach no one.
  Handle<Board> board;

  void Show();
  void Hide();
  void RequestBannerAd();
  void DestroyBannerAd() { bannerView.reset(); }

  void RequestRewardAdHint() { Request(adHint); }
  void RequestRewardAdRefill() { Request(adRefill); }
  void RequestRewardAdTurnX2() { Request(adTurnX2); }
  void RequestRewardAdPlusTime() { Request(adPlusTime); }

  // An ad that is not ready is handed back to the board before these return.
  void ShowRewardAdHint() { ShowAd(adHint); }
  void ShowRewardAdRefill() { ShowAd(adRefill); }
  void ShowRewardAdTurnX2() { ShowAd(adTurnX2); }
  void ShowRewardAdPlusTime() { ShowAd(adPlusTime); }

  AdMob_baner();
  void Start() override;
  void OnDestroy() override;

 private:
  using Ad = std::shared_ptr<RewardedAd>;

  struct Slot {
    // Stands for the slot in the log.
    const char* word;
    void (Board::*grant)();
    void (Board::*close)();
    void (AdMob_baner::*onLoaded)(Ad, const std::string&);
    void (AdMob_baner::*onClosed)();
    void (AdMob_baner::*onShowFailed)(const std::string&);
    void (AdMob_baner::*onRewarded)(double);

    Ad loaded{};
    // The ad that waits for a turn to end or is on screen. No reload may take it away before it has closed.
    Ad showing{};
  };

  void ListenToBanner();
  void OnNetworkReady();

  void Request(Slot& slot);
  void ShowAd(Slot& slot);
  Routine ShowWhenTurnEnds(Ad& ad, RewardedAd::Reward onReward);
  void Loaded(Slot& slot, Ad ad, const std::string& error);
  void Closed(Slot& slot);
  void ShowFailed(Slot& slot, const std::string& message);
  void Rewarded(Slot& slot, double amount);
  void HandOverAndReload(Slot& slot, void (Board::*handler)());

  void OnRewardAdHintLoaded(Ad ad, const std::string& error) { Loaded(adHint, std::move(ad), error); }
  void OnRewardAdHintClosed() { Closed(adHint); }
  void OnRewardAdHintShowFailed(const std::string& message) { ShowFailed(adHint, message); }
  void OnRewardAdHintRewarded(double amount) { Rewarded(adHint, amount); }
  void OnRewardAdRefillLoaded(Ad ad, const std::string& error) { Loaded(adRefill, std::move(ad), error); }
  void OnRewardAdRefillClosed() { Closed(adRefill); }
  void OnRewardAdRefillShowFailed(const std::string& message) { ShowFailed(adRefill, message); }
  void OnRewardAdRefillRewarded(double amount) { Rewarded(adRefill, amount); }
  void OnRewardAdTurnX2Loaded(Ad ad, const std::string& error) { Loaded(adTurnX2, std::move(ad), error); }
  void OnRewardAdTurnX2Closed() { Closed(adTurnX2); }
  void OnRewardAdTurnX2ShowFailed(const std::string& message) { ShowFailed(adTurnX2, message); }
  void OnRewardAdTurnX2Rewarded(double amount) { Rewarded(adTurnX2, amount); }
  void OnRewardAdPlusTimeLoaded(Ad ad, const std::string& error) { Loaded(adPlusTime, std::move(ad), error); }
  void OnRewardAdPlusTimeClosed() { Closed(adPlusTime); }
  void OnRewardAdPlusTimeShowFailed(const std::string& message) { ShowFailed(adPlusTime, message); }
  void OnRewardAdPlusTimeRewarded(double amount) { Rewarded(adPlusTime, amount); }

  std::shared_ptr<BannerView> bannerView;
  Slot adHint, adRefill, adTurnX2, adPlusTime;
  std::string idBanner = BuildSettings::bannerAdUnit;
  std::string rewardAdUnitId = BuildSettings::rewardedAdUnit;
};

}  // namespace vuzevoz
