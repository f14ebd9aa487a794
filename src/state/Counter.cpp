/*
 * Makes and reads counters by passing the decimal text of a number through SaveSystem's cipher.
 * ReadCounter throws on bad content, and TryReadCounter turns that into an empty result.
 */
#include "state/Counter.h"

#include <algorithm>
#include <limits>

#include "platform/core/Text.h"
#include "platform/storage/Crypto.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

std::string MakeCounter(int value) { return SaveSystem::Encrypt(std::to_string(value)); }

int ReadCounter(const std::string& counter) {
  const auto value = ParseInt(SaveSystem::Decrypt(counter));
  if (!value) throw std::runtime_error("A counter does not hold a 32-bit integer");
  return *value;
}

std::optional<int> TryReadCounter(const std::string& counter) {
  // Text that is not Base64 deciphers to 0, but is no counter.
  if (!FromBase64(counter)) return {};
  try {
    return ReadCounter(counter);
  } catch (const std::runtime_error&) {
    return {};
  }
}

int SaturatingSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, where two ints can't overflow: 2147483647 + 1 gives 2147483648, which is cut
  // back to 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace vuzevoz
