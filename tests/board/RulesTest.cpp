/*
 * Checks the board's rules as plain functions on lists of numbers, with no game running.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "board/Rules.h"

namespace vuzevoz {
namespace {

using testing::ElementsAre;

TEST(BoardRules, DealHoldsEveryDigitEquallyOften) {
  Random random(1);
  for (int width = 5; width <= 9; ++width) {
    const std::vector<int> deal = Deal(width, random);
    ASSERT_EQ(std::ssize(deal), width * width);
    for (int number = 0; number < width; ++number) EXPECT_EQ(std::ranges::count(deal, number), width);
  }
}

// Index 4 is the top of the first column, and 4 is the highest number. Permuting gives it one
// chance in five, about 400 of 2000 rounds, while the deal puts it there in more than half.
TEST(BoardRules, DealFavoursHighDigitsAtTheTopButPermutingIsEven) {
  constexpr std::size_t topLeft = 4;
  Random random(1);
  int dealtHighest = 0;
  int permutedHighest = 0;
  for (int round = 0; round < 2000; ++round) {
    std::vector<int> numbers = Deal(5, random);
    dealtHighest += numbers[topLeft] == 4;
    Permute(numbers, random);
    permutedHighest += numbers[topLeft] == 4;
  }
  EXPECT_GT(dealtHighest, 1000);
  EXPECT_NEAR(permutedHighest, 400, 60);
}

// Eight 5s still qualify and nine 2s do not. The seven zeros are no digit and are not offered.
TEST(BoardRules, RefillDrawsFromDigitsWithinTheAllowanceThenFromAbsentOnes) {
  std::vector<int> digits{0, 0, 0, 0, 0, 0, 0, 4};
  digits.insert(digits.end(), 8, 5);
  digits.insert(digits.end(), 9, 2);
  EXPECT_THAT(EligibleDigits(digits, 5, 3), ElementsAre(4, 5, 1, 3));
}

TEST(BoardRules, BoardStringIsReadOnlyIfItFits) {
  EXPECT_EQ(ToBoardString({2, 1, 1, 2}), "2*1*1*2*");
  for (const char* text : {"2*1*1*2*", "2*1*1*2*9*what*"}) {
    EXPECT_THAT(FromBoardString(text, 2), testing::Optional(ElementsAre(2, 1, 1, 2))) << text;
  }
  // The last text holds 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
  for (const char* text : {"", "2*1*1*", "2*1**1*2*", "2*x*1*2*", "2*1x*1*2*", "2*0*1*2*", "2*3*1*2*",
                           "2*-1*1*2*", "2*4294967297*1*2*"}) {
    EXPECT_FALSE(FromBoardString(text, 2)) << text;
  }
}

}  // namespace
}  // namespace vuzevoz
