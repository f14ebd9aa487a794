// The arithmetic of the puzzle, which needs no engine. Lists of digits run column by column from the left,
// and each column from the bottom.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace vuzevoz {

struct SizeRule {
  int width;
  // How many more than `width` of one digit the board may hold and still be refilled with it.
  int difficult;
  // Seconds that each tile of a chain earns in time trial, on top of a tenth of the width.
  float difficultTime;
  // The cell pitch, which keeps the first and the last column about 8 units apart.
  float scaleBoard;
};
SizeRule RuleFor(int width);

// Holds each digit index, 0 to width - 1, `width` times.
std::vector<int> Deal(int width, Random& random);
void Permute(std::vector<int>& digits, Random& random);

// The digits that may fill a hole: those within the allowance, then those absent. In `digits` a hole is 0.
std::vector<int> EligibleDigits(const std::vector<int>& digits, int width, int difficult);

std::string ToBoardString(const std::vector<int>& digits);
// Nothing unless the first width * width items are digits from 1 to `width`.
std::optional<std::vector<int>> FromBoardString(const std::string& text, int width);

constexpr int ChainPoints(int width, int tiles) { return width * tiles * tiles; }

}  // namespace vuzevoz
