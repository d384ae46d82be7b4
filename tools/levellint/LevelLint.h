#pragma once
// Checks a level map and names every problem with the object and its place: what stops
// it from loading (each faulty object at once), a level that cannot be won (no flag and
// no boss), more coins than the counters show (349, boxes included), a countdown above
// 349 seconds, a camera position with no reborn point at least 2.5 units right of the
// view's left edge, a camera stop where the view reaches past the map's right edge, reborn
// points more than 40 units apart, and objects outside the map.
// Needs a ToolProcess.
#include <string>
#include <vector>

namespace leapling::tools {

class LevelLint {
 public:
  static constexpr int kMostCoins = 349;
  static constexpr int kMostSeconds = 349;
  static constexpr float kRebornPointAhead = 2.5f;  // units right of the view's left edge
  static constexpr float kLongestRebornGap = 40.f;  // units

  // Each problem as one line starting with the map's path; none for a good map.
  static std::vector<std::string> Check(const std::string& mapPath);
};

}  // namespace leapling::tools
