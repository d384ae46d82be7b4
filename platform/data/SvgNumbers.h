#pragma once
// A check of the numbers in an SVG file before it is handed to the SVG reader, which
// crashes on a coordinate beyond a float's range (a gradient end at 1e39, say).
#include <string>

namespace lp {

class SvgNumbers {
 public:
  // Far beyond any coordinate a sprite uses (sprites are a few hundred pixels).
  static constexpr double kLargestDrawable = 1e30;

  // Whether every decimal number in `text` has a magnitude of at most `limit`. Digits
  // inside names and colours ("g1e99", "#1e3999") are not numbers.
  static bool AllWithin(const std::string& text, double limit = kLargestDrawable);
};

}  // namespace lp
