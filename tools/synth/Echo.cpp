#include "Echo.h"

#include <cmath>

namespace synth {

namespace {
// Echoes are cut once they are this far down (about -60 dB).
constexpr float kAudibleShare = 0.001f;
}  // namespace

void AddEchoLinear(std::vector<float>& samples, size_t delaySamples, float feedback) {
  if (delaySamples == 0 || feedback <= 0 || samples.empty()) return;
  size_t repeats = static_cast<size_t>(std::ceil(std::log(kAudibleShare) / std::log(feedback)));
  samples.resize(samples.size() + repeats * delaySamples, 0.f);
  for (size_t i = delaySamples; i < samples.size(); ++i) samples[i] += feedback * samples[i - delaySamples];
}

void AddEchoCircular(std::vector<float>& samples, size_t delaySamples, float feedback) {
  size_t n = samples.size();
  if (delaySamples == 0 || feedback <= 0 || n == 0) return;
  // y[i] = x[i] + feedback·y[i - delay] around the circle. Sweeping the circle a few
  // times settles it: each sweep the error left from the previous one shrinks by at
  // least `feedback`.
  const std::vector<float> dry = samples;
  size_t sweeps = 1 + static_cast<size_t>(std::ceil(std::log(kAudibleShare) / std::log(feedback)) *
                                          static_cast<double>(delaySamples) / static_cast<double>(n));
  for (size_t s = 0; s < sweeps + 1; ++s)
    for (size_t i = 0; i < n; ++i) samples[i] = dry[i] + feedback * samples[(i + n - delaySamples % n) % n];
}

}  // namespace synth
