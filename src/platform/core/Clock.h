// Time as the game sees it. Game time follows the time scale; real time never stops.
#pragma once

#include <chrono>
#include <cstdint>

namespace vuzevoz {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

struct Clock {
  static constexpr float fixedDeltaTime = 0.02F;
  static constexpr double longestFrame = 1.0 / 3.0;

  float timeScale = 1;
  double time = 0;
  double deltaTime = 0;
  double realTime = 0;
  double realDeltaTime = 0;
  double sincePhysicsStep = 0;
  std::uint64_t frame = 0;
  std::uint64_t physicsStep = 0;
};

}  // namespace vuzevoz
