/*
 * Plays the part of an ad network with screens of the game's own. Banners and ads raise their
 * events through the mailbox and are held there only weakly, so one that has been let go stays
 * silent. The network itself keeps the open banner object and the flag for an open ad, which
 * limits both to one at a time.
 */
#include "platform/clients/HouseAds.h"

namespace vuzevoz {
namespace {

constexpr Seconds adLength = 5s;
constexpr const char* noFill = "No fill";

template <class Event, class... Args>
void Raise(const Event& event, const Args&... args) {
  if (event) event(args...);
}

}  // namespace

template <class Source, class Event>
void HouseAds::Post(std::weak_ptr<Source> source, Event event) {
  mailbox.Post([source, event] {
    // The lock also keeps the source alive while its handler runs, even if the handler lets go of
    // the last other pointer.
    if (const auto held = source.lock()) event(*held);
  });
}

class HouseAds::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  explicit Banner(HouseAds& owner) : network(owner) {}
  ~Banner() override { Close(); }

  void Load() override {
    network.Post(weak_from_this(), [](Banner& banner) {
      if (banner.network.faults.adLoad) return Raise(banner.onLoadFailed, noFill);
      banner.loaded = true;
      Raise(banner.onLoaded);
      // Coming after onLoaded, this respects a Hide from that handler. A Show from there has
      // already opened the banner, and the second one returns early without another impression.
      if (!banner.hidden) banner.Show();
    });
  }

  void Show() override {
    hidden = false;
    if (!loaded || network.bannerObject) return;
    network.bannerObject = &network.screens.OpenBanner();
    network.Post(weak_from_this(), [](Banner& banner) { Raise(banner.onImpression); });
  }

  void Hide() override {
    hidden = true;
    Close();
  }

 private:
  void Close() {
    if (network.bannerObject) network.bannerObject->Destroy();
  }

  HouseAds& network;
  bool loaded = false;
  bool hidden = false;
};

class HouseAds::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(HouseAds& owner) : network(owner) {}

  [[nodiscard]] bool CanShow() const override { return !used; }

  void Show(Reward onReward) override {
    const std::weak_ptr<Ad> self = weak_from_this();
    // The exchange comes first, so even a failed attempt uses up the ad and CanShow turns false.
    if (std::exchange(used, true) || network.adIsOpen || network.faults.adShow) {
      return network.Post(self, [](Ad& ad) { Raise(ad.onShowFailed, "The ad can't be shown"); });
    }
    // The callbacks hold the network and a weak pointer instead of the ad, since adIsOpen must be
    // reset even if the ad is gone by the time its screen closes.
    HouseAds* ads = &network;
    const auto watched = [ads, self, onReward] { ads->Post(self, [onReward](Ad&) { onReward(1); }); };
    const auto closed = [ads, self] {
      ads->adIsOpen = false;
      ads->Post(self, [](Ad& ad) { Raise(ad.onClosed); });
    };
    network.screens.OpenAd(adLength, watched, closed);
    network.adIsOpen = true;
  }

 private:
  HouseAds& network;
  bool used = false;
};

std::shared_ptr<BannerView> HouseAds::CreateBanner(const std::string&) {
  return std::make_shared<Banner>(*this);
}

void HouseAds::LoadRewardedAd(const std::string&, AdLoaded done) {
  mailbox.Post([this, done = std::move(done)] {
    faults.adLoad ? done(nullptr, noFill) : done(std::make_shared<Ad>(*this), "");
  });
}

}  // namespace vuzevoz
