// Seeded random numbers that are the same with every standard library.
#pragma once

#include <cstdint>

namespace vuzevoz {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31);
  }

  // From `low` up to, but not including, `high`.
  int Range(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
  }

  float Range(float low, float high) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24));
  }

 private:
  std::uint64_t state;
};

}  // namespace vuzevoz
