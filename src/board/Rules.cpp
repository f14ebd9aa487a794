/*
 * Works out the numbers behind the board: the rule for a size, the first deal, the digits that may
 * refill a hole, and the text form of a board. The random draws leave out their upper end, so they
 * serve directly as indices.
 */
#include "board/Rules.h"

#include <algorithm>
#include <array>

#include "platform/core/Text.h"

namespace vuzevoz {

SizeRule RuleFor(int width) {
  constexpr std::array sizeRules{
      SizeRule{5, 3, 0.20F, 2.000F}, SizeRule{6, 6, 0.15F, 1.600F},  SizeRule{7, 10, 0.10F, 1.334F},
      SizeRule{8, 9, 0.05F, 1.143F}, SizeRule{9, 12, 0.00F, 1.000F},
  };
  const auto* rule = std::ranges::find(sizeRules, width, &SizeRule::width);
  // A width outside the table still gets a rule: 10 gives an allowance of 20, no extra seconds and
  // a pitch of 1.
  return rule != sizeRules.end() ? *rule : SizeRule{width, 2 * width, 0, 1};
}

std::vector<int> Deal(int width, Random& random) {
  std::vector<int> numbers;
  for (int cell = 0; cell < width * width; ++cell) numbers.push_back(cell % width);

  const auto at = [&](int column, int row) { return numbers.begin() + column * width + row; };
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < width; ++row) {
      // The partner never lies below or to the left, so the deal is not quite even.
      const int otherRow = random.Range(row, width);
      const int otherColumn = random.Range(column, width);
      std::iter_swap(at(column, row), at(otherColumn, otherRow));
    }
  }
  return numbers;
}

// A Fisher-Yates shuffle: each position swaps with itself or a later one, so settled positions
// stay put.
void Permute(std::vector<int>& digits, Random& random) {
  const int count = static_cast<int>(digits.size());
  for (int i = 0; i < count; ++i) std::iter_swap(digits.begin() + i, digits.begin() + random.Range(i, count));
}

// On width 5 with an allowance of 3, a digit seen 8 times is still eligible and one seen 9 times
// is not. For width * width cells the result is never empty, since the digits can't all appear
// more than width times.
std::vector<int> EligibleDigits(const std::vector<int>& digits, int width, int difficult) {
  std::vector<int> eligible;
  std::vector<int> absent;
  for (int digit = 1; digit <= width; ++digit) {
    const auto count = std::ranges::count(digits, digit);
    if (count <= width + difficult) (count > 0 ? eligible : absent).push_back(digit);
  }
  eligible.insert(eligible.end(), absent.begin(), absent.end());
  return eligible;
}

std::string ToBoardString(const std::vector<int>& digits) {
  std::string text;
  // The digits 3 and 1 become "3*1*". FromBoardString returns at its last digit, before the empty
  // item that the final star leaves.
  for (const int digit : digits) text += std::to_string(digit) + '*';
  return text;
}

std::optional<std::vector<int>> FromBoardString(const std::string& text, int width) {
  std::vector<int> digits;
  for (const std::string_view item : Split(text, '*')) {
    const int digit = ParseInt(item).value_or(0);
    if (digit < 1 || digit > width) break;
    digits.push_back(digit);
    if (std::ssize(digits) == width * width) return digits;
  }
  return {};
}

}  // namespace vuzevoz
