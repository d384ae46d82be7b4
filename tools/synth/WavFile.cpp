/*
 * Writes the header and then the samples of a WAV file in one forward pass, so the sizes are
 * worked out from the buffer before the first byte goes out.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {

namespace {

// The format stores the low byte first; splitting by hand gives that order on any machine.
void Put16(std::ofstream& out, uint16_t v) {
  char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

void WriteWav16(const AudioBuffer& buffer, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  uint16_t blockAlign = static_cast<uint16_t>(buffer.channels * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data header,
  // then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(buffer.channels));
  Put32(out, static_cast<uint32_t>(buffer.sampleRate));
  Put32(out, static_cast<uint32_t>(buffer.sampleRate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : buffer.samples) {
    long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
