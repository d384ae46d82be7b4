#pragma once
// How the level writes its numbers on screen, and the reborn price rule.
#include <string>

namespace leapling {

class LevelNumbers {
 public:
  // `value` (>= 0) written with at least `digits` digits: Padded(7, 3) is "007". The time
  // and coin labels use 3 digits, the score 6, gem counts 4.
  static std::string Padded(int value, int digits);
  // The base price of a reborn on level `level`, in gems: free on levels 1 and 2, then
  // rising in bands up to 25 on levels 51 to 60, and 30 beyond.
  static int RebornGemsBase(int level);
};

}  // namespace leapling
