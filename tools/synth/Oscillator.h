#pragma once
// One band-limited oscillator (square and saw edges smoothed with polyBLEP, so high notes
// do not alias badly) or a sample-and-hold noise source whose pitch is its hold rate.
#include <cstdint>

#include "SoundSource.h"

namespace synth {

class Oscillator {
 public:
  Oscillator(Wave wave, float duty, uint32_t noiseSeed);
  // The next sample in [-1, 1] at `hertz`, for a sample rate `rate`; `phaseOffset` in
  // cycles bends a sine's phase (frequency modulation).
  float Next(float hertz, float rate, float phaseOffset = 0);

 private:
  float NextNoise(float hertz, float rate);

  Wave wave_;
  float duty_;
  double phase_ = 0;  // in cycles, [0, 1)
  uint32_t noiseState_;
  float noiseValue_ = 0;
};

}  // namespace synth
