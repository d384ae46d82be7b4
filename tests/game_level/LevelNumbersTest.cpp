/*
 * Checks the two pure number helpers of a level, the zero-padded text for counters and the base
 * price of a reborn, with tables of values that need no running level.
 */
#include <gtest/gtest.h>

#include "game/level/LevelNumbers.h"

namespace leapling {
namespace {

// The digit count is a minimum: 1234 in 3 digits stays "1234" and is not cut.
TEST(LevelNumbersTest, NumbersArePaddedToAtLeastTheirDigits) {
  struct Case {
    int value, digits;
    const char* shown;
  };
  for (const Case& c : {Case{0, 3, "000"}, Case{7, 3, "007"}, Case{349, 3, "349"}, Case{1234, 3, "1234"},
                        Case{120, 6, "000120"}, Case{5, 4, "0005"}})
    EXPECT_EQ(LevelNumbers::Padded(c.value, c.digits), c.shown) << c.value << " in " << c.digits;
}

// Most cases sit at the edge of a band, such as 5 and 6 or 20 and 21, where an off-by-one would
// show.
TEST(LevelNumbersTest, TheRebornPriceRisesInBandsOfLevels) {
  struct Case {
    int level, gems;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{9, 3},
                        Case{10, 3}, Case{11, 5}, Case{20, 5}, Case{21, 10}, Case{31, 15}, Case{41, 20},
                        Case{50, 20}, Case{51, 25}, Case{60, 25}, Case{61, 30}})
    EXPECT_EQ(LevelNumbers::RebornGemsBase(c.level), c.gems) << "level " << c.level;
}

}  // namespace
}  // namespace leapling
