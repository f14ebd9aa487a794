// What the on-device clients share: the faults that can be switched on in them, and the screens that they
// borrow from the game, so as to have its look and its language.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace vuzevoz {

struct ClientFaults {
  bool signIn = false;
  bool cloudOpen = false;
  bool cloudRead = false;
  bool cloudCommit = false;
  bool adLoad = false;
  bool adShow = false;
  bool analytics = false;
};

// The best scores of each leaderboard, highest first.
using LeaderboardScores = std::map<std::string, std::vector<std::int64_t>>;
// From 0 to 100 for each achievement.
using AchievementProgress = std::map<std::string, double>;

// All but the banner cover the game, which gets no frames until the player closes them.
class ClientScreens {
 public:
  virtual ~ClientScreens() = default;

  virtual void OpenLeaderboards(const LeaderboardScores& scores) = 0;
  virtual void OpenAchievements(const AchievementProgress& progress) = 0;
  virtual void OpenAd(Seconds length, std::function<void()> watched, std::function<void()> closed) = 0;
  // The banner shows until the object is destroyed.
  virtual GameObject& OpenBanner() = 0;
};

}  // namespace vuzevoz
