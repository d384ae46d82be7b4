/*
 * Owns one decoded mixer chunk and works out its playing time once, at construction.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace lp {

namespace {

double ChunkSeconds(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  // 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
  double bytesPerFrame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  return chunk.alen / bytesPerFrame / frequency;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path, Mix_Chunk* chunk)
    : name_(std::move(name)), path_(std::move(path)), chunk_(chunk), durationSeconds_(ChunkSeconds(*chunk)) {}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace lp
