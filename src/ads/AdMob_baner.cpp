/*
 * Brings up the ad network and keeps the banner. Start requests the banner without waiting for the
 * network's callback, while the rewarded ads are requested from that callback. ListenToBanner
 * writes into the view that RequestBannerAd creates, so it has to come second.
 */
#include "ads/AdMob_baner.h"

#include "platform/Engine.h"

namespace vuzevoz {

void AdMob_baner::Start() {
  Platform().adNetwork->Initialize([this] { OnNetworkReady(); });
  RequestBannerAd();
  ListenToBanner();
}

void AdMob_baner::OnNetworkReady() {
  Log::Info("AdMob SDK initialized.");
  RequestRewardAdHint();
  RequestRewardAdRefill();
  RequestRewardAdTurnX2();
  RequestRewardAdPlusTime();
}

void AdMob_baner::OnDestroy() {
  // Clears both pointers of each slot, the spare ad and the one being shown.
  for (Slot* slot : {&adHint, &adRefill, &adTurnX2, &adPlusTime}) slot->loaded = slot->showing = nullptr;
}

void AdMob_baner::RequestBannerAd() {
  DestroyBannerAd();
  bannerView = Platform().adNetwork->CreateBanner(idBanner);
  bannerView->Load();
  // The banner loads out of sight and stays hidden until Show is called.
  bannerView->Hide();
}

void AdMob_baner::ListenToBanner() {
  bannerView->onLoaded = [] { Log::Info("Banner view loaded."); };
  bannerView->onLoadFailed = [](const std::string& message) {
    Log::Error("Banner load failed: {}", message);
  };
  bannerView->onPaid = [](std::int64_t value, const std::string& currency) {
    Log::Info("Banner paid: {} {}", value, currency);
  };
  bannerView->onImpression = [] { Log::Info("Banner impression recorded."); };
  bannerView->onClicked = [] { Log::Info("Banner was clicked."); };
  bannerView->onContentOpened = [] { Log::Info("Banner full screen content opened."); };
  bannerView->onContentClosed = [] { Log::Info("Banner full screen content closed."); };
}

void AdMob_baner::Show() {
  // Show and Hide may come when there is no banner, as DestroyBannerAd leaves the pointer empty.
  if (bannerView) bannerView->Show();
  Platform().analytics->LogEvent("Ads", {{"Show", "Banner"}});
}

void AdMob_baner::Hide() {
  if (bannerView) bannerView->Hide();
}

}  // namespace vuzevoz
