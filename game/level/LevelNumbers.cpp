/*
 * Turns numbers into zero-padded text and looks up reborn prices by level.
 */
#include "game/level/LevelNumbers.h"

#include <cstdio>

namespace leapling {

std::string LevelNumbers::Padded(int value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
  return buffer;
}

int LevelNumbers::RebornGemsBase(int level) {
  struct Band {
    int lastLevel;
    int gems;
  };
  static constexpr Band bands[] = {{2, 0},   {5, 1},   {8, 2},   {10, 3}, {20, 5},
                                   {30, 10}, {40, 15}, {50, 20}, {60, 25}};
  // The first match wins, so bands must stay in ascending order: level 9 passes 8, stops at 10 and
  // costs 3.
  for (const Band& band : bands)
    if (level <= band.lastLevel) return band.gems;
  return 30;
}

}  // namespace leapling
