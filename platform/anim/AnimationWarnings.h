#pragma once
// Animation problems found while the game runs (a track whose child is missing, an
// event no component answers, a controller that failed to load) are reported once each
// on standard error and the rest of the animation goes on.
#include <string>

namespace lp {

class AnimationWarnings {
 public:
  // Prints `message` the first time it is given; later repeats are dropped.
  static void Once(const std::string& message);
};

}  // namespace lp
