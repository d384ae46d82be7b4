#pragma once
#include <string>

#include "AudioBuffer.h"

namespace synth {

// Writes 16-bit PCM WAV; samples outside [-1, 1] are clamped. Throws std::runtime_error
// when the file cannot be written.
void WriteWav16(const AudioBuffer& buffer, const std::string& path);

}  // namespace synth
