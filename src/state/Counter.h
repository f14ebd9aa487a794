// Protected counters: numbers that are held only as enciphered text, and deciphered at each use.
#pragma once

#include <optional>
#include <string>

namespace vuzevoz {

std::string MakeCounter(int value);
// Throws unless the counter deciphers to a 32-bit integer.
int ReadCounter(const std::string& counter);
// Nothing in that case, and for text that is not Base64.
std::optional<int> TryReadCounter(const std::string& counter);

// Stops at the limits of 32 bits.
int SaturatingSum(int a, int b);

}  // namespace vuzevoz
