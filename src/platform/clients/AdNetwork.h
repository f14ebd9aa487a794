// A banner and rewarded ads. Every completion and event comes later, on the game thread, between frames.
// Letting go of the last pointer to a banner or an ad destroys it, and it then raises no more events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vuzevoz {

using AdEvent = std::function<void()>;
using AdFailure = std::function<void(const std::string& message)>;

class BannerView {
 public:
  virtual ~BannerView() = default;

  AdEvent onLoaded;
  AdFailure onLoadFailed;
  std::function<void(std::int64_t value, const std::string& currency)> onPaid;
  AdEvent onImpression;
  AdEvent onClicked;
  AdEvent onContentOpened;
  AdEvent onContentClosed;

  // A banner shows as soon as it has loaded, unless it has been hidden.
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class RewardedAd {
 public:
  using Reward = std::function<void(double amount)>;

  virtual ~RewardedAd() = default;

  AdEvent onClosed;
  AdFailure onShowFailed;

  [[nodiscard]] virtual bool CanShow() const = 0;
  // Ends in onShowFailed or in onClosed. A reward comes before onClosed.
  virtual void Show(Reward onReward) = 0;
};

class AdNetwork {
 public:
  // Gets either an ad or the text of an error.
  using AdLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(AdEvent ready) = 0;
  // Anchored at the bottom of the screen, and adapted to its full width.
  [[nodiscard]] virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnit) = 0;
  virtual void LoadRewardedAd(const std::string& adUnit, AdLoaded done) = 0;
};

}  // namespace vuzevoz
