// An ad network with nothing to sell but the game itself. Any ad unit gets the same banner, or the same
// full-screen ad, which pays its reward once its countdown has run out.
#pragma once

#include "platform/clients/AdNetwork.h"
#include "platform/clients/OnDevice.h"
#include "platform/core/Mailbox.h"

namespace vuzevoz {

class HouseAds final : public AdNetwork {
 public:
  HouseAds(Mailbox& later, ClientScreens& views, const ClientFaults& switches)
      : mailbox(later), screens(views), faults(switches) {}

  void Initialize(AdEvent ready) override { mailbox.Post(std::move(ready)); }
  [[nodiscard]] std::shared_ptr<BannerView> CreateBanner(const std::string& adUnit) override;
  void LoadRewardedAd(const std::string& adUnit, AdLoaded done) override;

  [[nodiscard]] bool BannerShows() const { return static_cast<bool>(bannerObject); }

 private:
  class Banner;
  class Ad;

  // Raises an event later, if its source still exists by then.
  template <class Source, class Event>
  void Post(std::weak_ptr<Source> source, Event event);

  Mailbox& mailbox;
  ClientScreens& screens;
  const ClientFaults& faults;
  Handle<GameObject> bannerObject;
  bool adIsOpen = false;
};

}  // namespace vuzevoz
