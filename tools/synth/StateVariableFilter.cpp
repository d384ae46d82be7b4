/*
 * Runs a recursive filter whose ic1_ and ic2_ carry over from sample to sample, so each signal
 * needs its own object, fed in order.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace synth {

StateVariableFilter::StateVariableFilter(float resonance) : damping_(2.f - 2.f * resonance) {}

void StateVariableFilter::Step(float in, float hertz, float rate) {
  // The tangent grows without bound towards half the rate, so the cutoff stops just short of it:
  // 3920 Hz at a rate of 8000.
  float cutoff = std::clamp(hertz, 10.f, rate * 0.49f);
  float g = std::tan(3.14159265f * cutoff / rate);
  float a1 = 1.f / (1.f + g * (g + damping_));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = in - ic2_;
  float v1 = a1 * ic1_ + a2 * v3;
  float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  low_ = v2;
  high_ = in - damping_ * v1 - v2;
}

float StateVariableFilter::LowPass(float in, float hertz, float rate) {
  Step(in, hertz, rate);
  return low_;
}

float StateVariableFilter::HighPass(float in, float hertz, float rate) {
  Step(in, hertz, rate);
  return high_;
}

}  // namespace synth
