#include "platform/anim/AnimationClip.h"

#include <cmath>

namespace lp {

float AnimationClip::LocalTime(double elapsed) const {
  if (elapsed <= 0) return 0;
  // A length of 0 must not reach fmod, which would give NaN.
  if (!loop || length <= 0) return static_cast<float>(std::min<double>(elapsed, length));
  // A 2 s loop gives 1 at 5 s, and 0 at exactly 4 s.
  return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
}

}  // namespace lp
