/*
 * Renders a note sample by sample. For each one, Render takes the pitch from SemitonesAt, runs the
 * oscillators, filters the result and scales it by envelope, tremolo and level. The oscillators
 * and filters are created per note and advance with each call, so the loop must run in time order.
 */
#include "VoiceRenderer.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Oscillator.h"
#include "StateVariableFilter.h"

namespace synth {

namespace {

constexpr float kTwoPi = 6.2831853f;

float Shape(Curve curve, float u) {
  switch (curve) {
    case Curve::Fast: return 1 - (1 - u) * (1 - u);
    case Curve::Slow: return u * u;
    case Curve::Linear: break;
  }
  return u;
}

// A cutoff gliding from `from` to `to` evenly in pitch over the held part of the note.
float Glide(float from, float to, float u) { return from * std::pow(to / from, std::clamp(u, 0.f, 1.f)); }

}  // namespace

float VoiceRenderer::SemitonesAt(float t, float heldSeconds) const {
  float semitones = 0;
  if (voice_.slideSemitones != 0) {
    float over = voice_.slideSeconds < 0 ? heldSeconds : voice_.slideSeconds;
    // When there is no time to slide over, the slide counts as finished, which also avoids
    // dividing by zero.
    float u = over > 0 ? std::clamp(t / over, 0.f, 1.f) : 1.f;
    semitones += voice_.slideSemitones * Shape(voice_.slideCurve, u);
  }
  if (!voice_.steps.empty()) {
    // With steps 0 4 7 every 0.1 s, t = 0.25 gives index 2, so 7; later times stay on that last
    // entry.
    size_t step = static_cast<size_t>(t / voice_.stepSeconds);
    semitones += voice_.steps[std::min(step, voice_.steps.size() - 1)];
  }
  if (voice_.vibratoDepth > 0 && t > voice_.vibratoDelay) {
    float since = t - voice_.vibratoDelay;
    // The vibrato grows to full depth over 0.15 s after its delay: 0.075 s in, it is at half.
    float fadeIn = std::min(1.f, since / 0.15f);
    semitones += fadeIn * voice_.vibratoDepth * std::sin(kTwoPi * voice_.vibratoRate * since);
  }
  return semitones;
}

float VoiceRenderer::AmplitudeAt(float t) const {
  if (voice_.tremoloDepth <= 0) return 1;
  // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
  return 1 - voice_.tremoloDepth * (0.5f - 0.5f * std::cos(kTwoPi * voice_.tremoloRate * t));
}

std::vector<float> VoiceRenderer::Render(float hertz, float heldSeconds, float velocity, uint32_t seed) const {
  Envelope envelope(voice_.attack, voice_.decay, voice_.sustain, voice_.release, heldSeconds);
  size_t count = static_cast<size_t>(std::ceil(envelope.TotalSeconds() * rate_));
  std::vector<float> out(count);

  bool detuned = voice_.detuneCents > 0 && voice_.wave != Wave::Noise;
  float spread = std::pow(2.f, voice_.detuneCents / 1200.f);
  Oscillator centre(voice_.wave, voice_.duty, seed);
  Oscillator upper(voice_.wave, voice_.duty, seed * 31 + 7);
  Oscillator lower(voice_.wave, voice_.duty, seed * 17 + 3);
  Oscillator modulator(Wave::Sine, 0.5f, 0);
  StateVariableFilter lowpass(voice_.resonance), highpass(voice_.resonance);
  float level = velocity * voice_.gain;

  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / rate_;
    float pitch = hertz * std::pow(2.f, SemitonesAt(t, heldSeconds) / 12.f);
    float phaseBend = 0;
    if (voice_.fmIndex > 0) {
      float index = voice_.fmIndex * (voice_.fmDecay > 0 ? std::exp(-t / voice_.fmDecay) : 1.f);
      phaseBend = index * modulator.Next(pitch * voice_.fmRatio, rate_) / kTwoPi;
    }
    float sample = centre.Next(pitch, rate_, phaseBend);
    // The weights add up to 1, so the mix stays within the range of a single oscillator.
    if (detuned)
      sample = 0.5f * sample + 0.25f * upper.Next(pitch * spread, rate_) + 0.25f * lower.Next(pitch / spread, rate_);
    // Passes 1 during the release, where Glide holds the end cutoff. Halfway through 2000 -> 500
    // the cutoff is 1000 Hz, as the glide is even in pitch.
    float u = heldSeconds > 0 ? t / heldSeconds : 1.f;
    if (voice_.lowpassFrom > 0) sample = lowpass.LowPass(sample, Glide(voice_.lowpassFrom, voice_.lowpassTo, u), rate_);
    if (voice_.highpassFrom > 0)
      sample = highpass.HighPass(sample, Glide(voice_.highpassFrom, voice_.highpassTo, u), rate_);
    out[i] = sample * envelope.LevelAt(t) * AmplitudeAt(t) * level;
  }
  return out;
}

}  // namespace synth
