#pragma once
// Reading and writing plain 16-bit PCM WAV files, for fixtures and for checking the
// synthesiser's output.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audiotest {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;  // interleaved

  size_t Frames() const { return channels ? samples.size() / channels : 0; }
  double Seconds() const { return sampleRate ? static_cast<double>(Frames()) / sampleRate : 0; }
  int Peak() const;
  double Rms() const;  // over all samples, in full-scale units [0, 1]
};

// Nothing when the file is missing or not 16-bit PCM.
std::optional<WavData> ReadWav(const std::string& path);
// A mono sine of `seconds` at `hertz`, amplitude 0.5, written to `path`.
void WriteSineWav(const std::string& path, double seconds, double hertz = 440, int sampleRate = 22050);

}  // namespace audiotest
