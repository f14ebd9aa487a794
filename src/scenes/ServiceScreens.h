// The screens of the on-device game services and ads, in the game's own look and language.
#pragma once

#include "platform/clients/OnDevice.h"

namespace vuzevoz {

class ServiceScreens final : public ClientScreens {
 public:
  void OpenLeaderboards(const LeaderboardScores& scores) override;
  void OpenAchievements(const AchievementProgress& progress) override;
  void OpenAd(Seconds length, std::function<void()> watched, std::function<void()> closed) override;
  GameObject& OpenBanner() override;
};

}  // namespace vuzevoz
