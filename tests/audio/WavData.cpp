/*
 * Reads a WAV file whole into memory and walks its chunks to fill a WavData, measures loudness on
 * the samples, and writes a sine in the same format. Header numbers are put together byte by byte,
 * lowest first, while samples are copied as they lie, which relies on a little-endian machine.
 */
#include "WavData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audiotest {

namespace {

// The top byte is made unsigned before the shift, since 0x80 or more would not fit a signed int.
uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

int WavData::Peak() const {
  int peak = 0;
  // Widened first because 32768, the magnitude of the lowest sample, does not fit in 16 bits.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double WavData::Rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size()) / 32768.0;
}

std::optional<WavData> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
    return std::nullopt;
  WavData wav;
  bool pcm = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    uint32_t size = Le32(chunk + 4);
    // A chunk that claims more bytes than the file holds rejects the whole file.
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
      pcm = Le16(chunk + 8) == 1;
      wav.channels = Le16(chunk + 10);
      wav.sampleRate = static_cast<int>(Le32(chunk + 12));
      wav.bitsPerSample = Le16(chunk + 22);
    } else if (!std::memcmp(chunk, "data", 4)) {
      wav.samples.resize(size / 2);
      std::memcpy(wav.samples.data(), chunk + 8, wav.samples.size() * 2);
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  // Without a format chunk, pcm is still false and the file is refused. Without a data chunk, the
  // result is valid but has no samples.
  if (!pcm || wav.bitsPerSample != 16 || wav.channels < 1) return std::nullopt;
  return wav;
}

void WriteSineWav(const std::string& path, double seconds, double hertz, int sampleRate) {
  std::ofstream out(path, std::ios::binary);
  uint32_t frames = static_cast<uint32_t>(seconds * sampleRate);
  out.write("RIFF", 4);
  // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples.
  Put(out, 36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(sampleRate), 4);
  Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    double v = 0.5 * std::sin(2 * 3.141592653589793 * hertz * i / sampleRate);
    Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
  }
}

}  // namespace audiotest
