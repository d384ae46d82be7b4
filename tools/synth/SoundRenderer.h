#pragma once
// Turns a parsed source into samples: effects as a sound with an end, music as a loop
// whose last sample leads straight back into its first.
#include <stdexcept>

#include "AudioBuffer.h"
#include "SoundSource.h"

namespace synth {

class SoundRenderer {
 public:
  // Renders and scales the result so that its loudest sample sits at the source's peak
  // level. Throws std::runtime_error when the result is silent.
  static AudioBuffer Render(const SoundSource& source);

 private:
  static AudioBuffer RenderEffect(const SoundSource& source);
  static AudioBuffer RenderMusic(const SoundSource& source);
  static std::vector<float> RenderTrack(const SoundSource& source, const Track& track, uint32_t trackSeed);
  static void Normalise(AudioBuffer& buffer, float peakDb, const std::string& path);
};

}  // namespace synth
