/*
 * Computes a note's level from fixed stage times, without state that changes between calls, so
 * times may be asked for in any order.
 */
#include "Envelope.h"

#include <algorithm>

namespace synth {

namespace {
// Shorter ramps than these are heard as clicks.
constexpr float kMinAttack = 0.002f;
constexpr float kMinRelease = 0.005f;
}  // namespace

// `releaseFrom_` must stay declared last, because HeldLevel reads the other members. It lets a
// note released halfway up its attack fade from 0.5.
Envelope::Envelope(float attack, float decay, float sustain, float release, float held)
    : attack_(std::max(attack, kMinAttack)),
      decay_(decay),
      sustain_(sustain),
      release_(std::max(release, kMinRelease)),
      held_(held),
      releaseFrom_(HeldLevel(held)) {}

float Envelope::HeldLevel(float t) const {
  if (t < attack_) return t / attack_;
  t -= attack_;
  if (t < decay_) {
    float left = 1 - t / decay_;
    return sustain_ + (1 - sustain_) * left * left;
  }
  return sustain_;
}

float Envelope::LevelAt(float t) const {
  if (t < 0) return 0;
  if (t < held_) return HeldLevel(t);
  float u = (t - held_) / release_;
  if (u >= 1) return 0;
  return releaseFrom_ * (1 - u) * (1 - u);
}

}  // namespace synth
