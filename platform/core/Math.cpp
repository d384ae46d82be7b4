#include "platform/core/Math.h"

namespace lp {

Quaternion Quaternion::FromZDegrees(float degrees) {
  float half = degrees * kPi / 360.f;
  return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::ZDegrees() const { return 2.f * std::atan2(z, w) * 180.f / kPi; }

}  // namespace lp
