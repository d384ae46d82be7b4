#include "Oscillator.h"

#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The polyBLEP correction around a step at phase 0, for a phase increment dt.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, float duty, uint32_t noiseSeed)
    : wave_(wave), duty_(duty), noiseState_(noiseSeed ? noiseSeed : 0x9E3779B9u) {}

float Oscillator::Next(float hertz, float rate, float phaseOffset) {
  if (wave_ == Wave::Noise) return NextNoise(hertz, rate);
  double dt = hertz / rate;
  double t = phase_;
  double out = 0;
  switch (wave_) {
    case Wave::Sine: out = std::sin(kTwoPi * (t + phaseOffset)); break;
    case Wave::Triangle: out = t < 0.5 ? 4 * t - 1 : 3 - 4 * t; break;
    case Wave::Saw: out = 2 * t - 1 - Blep(t, dt); break;
    case Wave::Square:
      out = (t < duty_ ? 1.0 : -1.0) + Blep(t, dt) - Blep(Wrap(t - duty_), dt);
      // Remove the constant offset of an uneven duty so that notes start and end near 0.
      out -= 2 * duty_ - 1;
      break;
    case Wave::Noise: break;
  }
  phase_ = Wrap(phase_ + dt);
  return static_cast<float>(out);
}

float Oscillator::NextNoise(float hertz, float rate) {
  // A new random level each time the phase wraps; at or above the sample rate, white noise.
  phase_ += hertz / rate;
  if (phase_ >= 1 || hertz >= rate) {
    phase_ = Wrap(phase_);
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    noiseValue_ = static_cast<float>(noiseState_) / 2147483648.f - 1.f;
  }
  return noiseValue_;
}

}  // namespace synth
