// leapling_synth SOURCE OUTPUT.wav: renders one sound source (docs/sound.md) to a 16-bit
// WAV file. Exits with status 1 and a "FILE:LINE: message" on a mistake in the source.
#include <cstdio>
#include <exception>

#include "SoundRenderer.h"
#include "SourceParser.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE.sound OUTPUT.wav\n", argv[0]);
    return 2;
  }
  try {
    synth::SoundSource source = synth::SourceParser::ParseFile(argv[1]);
    synth::WriteWav16(synth::SoundRenderer::Render(source), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
