#pragma once
// Renders single notes of one voice into mono sample buffers.
#include <cstdint>
#include <vector>

#include "SoundSource.h"

namespace synth {

class VoiceRenderer {
 public:
  VoiceRenderer(const Voice& voice, int sampleRate) : voice_(voice), rate_(static_cast<float>(sampleRate)) {}

  // One note at `hertz`, held for `heldSeconds` and then released, at `velocity` × the
  // voice's gain. The buffer covers the release too (not any echo). `seed` picks the
  // noise, so the same seed renders the same samples.
  std::vector<float> Render(float hertz, float heldSeconds, float velocity, uint32_t seed) const;

 private:
  float SemitonesAt(float t, float heldSeconds) const;
  float AmplitudeAt(float t) const;

  const Voice& voice_;
  float rate_;
};

}  // namespace synth
