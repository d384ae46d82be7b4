#pragma once
// A two-pole filter (the trapezoidal state-variable form): stable at any cutoff, so the
// cutoff may glide every sample.
namespace synth {

class StateVariableFilter {
 public:
  // resonance in [0, 0.95]: 0 is a plain roll-off, near 1 rings at the cutoff.
  explicit StateVariableFilter(float resonance);
  // Filters one sample with the cutoff `hertz` at sample rate `rate`.
  float LowPass(float in, float hertz, float rate);
  float HighPass(float in, float hertz, float rate);

 private:
  void Step(float in, float hertz, float rate);

  float damping_;
  float ic1_ = 0, ic2_ = 0;
  float low_ = 0, high_ = 0;
};

}  // namespace synth
