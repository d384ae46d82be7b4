#pragma once
#include <cstddef>
#include <vector>

namespace synth {

// Rendered sound: interleaved float samples, nominally in [-1, 1].
struct AudioBuffer {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace synth
