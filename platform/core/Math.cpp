#include "platform/core/Math.h"

namespace lp {

Quaternion Quaternion::FromZDegrees(float degrees) {
  float half = degrees * kPi / 360.f;
  return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::ZDegrees() const { return 2.f * std::atan2(z, w) * 180.f / kPi; }

double RepeatedSum(double start, double step, uint64_t times) {
  double sum = start;
  while (times > 0) {
    if (step == 0) return sum;
    // Between two powers of two every double is a multiple of the same spacing, so as
    // long as the sum stays below the next power each addition adds the same multiple
    // of it: `step` rounded to that spacing. Ties round by the sum's last bit, which
    // changes from one addition to the next; near the start the power changes at every
    // addition. Both are done one addition at a time.
    int exponent = 0;
    std::frexp(sum, &exponent);  // sum in [2^(exponent-1), 2^exponent)
    double spacing = std::ldexp(1.0, exponent - 53);
    double inSpacings = step / spacing;
    double whole = std::floor(inSpacings);
    double rest = inSpacings - whole;
    if (sum < step || times < 3 || rest == 0.5) {
      sum += step;
      --times;
      continue;
    }
    double rounded = rest < 0.5 ? whole : whole + 1;
    if (rounded == 0) return sum;  // each addition rounds back to the sum
    // Additions whose exact result stays below the next power, one kept back as a margin
    // for the rounding of this estimate.
    double room = (std::ldexp(1.0, exponent) - sum - step) / (rounded * spacing);
    uint64_t fit = room > 1 ? static_cast<uint64_t>(room) - 1 : 0;
    fit = std::min(fit, times - 1);
    if (fit == 0) {
      sum += step;
      --times;
      continue;
    }
    sum += static_cast<double>(fit) * (rounded * spacing);
    times -= fit;
  }
  return sum;
}

}  // namespace lp
