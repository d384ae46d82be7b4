/*
 * Keeps one process-wide map from clip names to decoded clips. Get returns the stored entry, or
 * has LoadClip resolve the name, read the whole file and decode it from memory. Clear empties the
 * map, remembered failures included, so a pointer from Get is valid only until then.
 */
#include "platform/audio/AudioClipCache.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/FileHandle.h"

namespace lp {

namespace {

// A null entry remembers a name that failed, so that it warns once and is not retried.
std::map<std::string, std::unique_ptr<AudioClip>>& Clips() {
  static std::map<std::string, std::unique_ptr<AudioClip>> clips;
  return clips;
}

// The name must be longer than the extension, and case counts: "a.wav" matches ".wav", while
// ".wav" and "a.WAV" do not.
bool HasExtension(const std::string& name, const char* extension) {
  std::string ext = extension;
  return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

std::unique_ptr<AudioClip> LoadClip(const std::string& name) {
  auto path = AudioClipCache::ResolvePath(name);
  if (!path) {
    std::fprintf(stderr, "audio: no sound file for clip '%s' (sound/%s.wav or .ogg)\n", name.c_str(), name.c_str());
    return nullptr;
  }
  // Read first, so that a sound path that is a pipe or a huge file is refused in time.
  std::string bytes, why;
  if (!FileHandle::ReadFile(*path, AudioClipCache::kMaxFileBytes, &bytes, &why)) {
    std::fprintf(stderr, "audio: %s for clip '%s' %s\n", path->c_str(), name.c_str(), why.c_str());
    return nullptr;
  }
  // The size limit above keeps the cast to int in range. The final 1 makes the mixer free the
  // stream; `bytes` need only outlive this call, as the chunk holds its own decoded samples.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    std::fprintf(stderr, "audio: cannot read %s for clip '%s': %s\n", path->c_str(), name.c_str(), Mix_GetError());
    return nullptr;
  }
  return std::make_unique<AudioClip>(name, *path, chunk);
}

}  // namespace

std::optional<std::string> AudioClipCache::ResolvePath(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (HasExtension(name, ".wav") || HasExtension(name, ".ogg")) return AssetPaths::Resolve("sound/" + name);
  if (auto wav = AssetPaths::Resolve("sound/" + name + ".wav")) return wav;
  return AssetPaths::Resolve("sound/" + name + ".ogg");
}

const AudioClip* AudioClipCache::Get(const AudioClipRef& ref) {
  // Returns before the map is touched, so a name asked for while the device is closed is not
  // remembered as failed.
  if (ref.name.empty() || !AudioDevice::IsOpen()) return nullptr;
  auto& clips = Clips();
  auto found = clips.find(ref.name);
  if (found != clips.end()) return found->second.get();
  return clips.emplace(ref.name, LoadClip(ref.name)).first->second.get();
}

void AudioClipCache::Clear() { Clips().clear(); }

// Null entries, the names that failed, are left out of the count.
size_t AudioClipCache::LoadedCount() {
  size_t count = 0;
  for (const auto& [name, clip] : Clips()) count += clip ? 1 : 0;
  return count;
}

}  // namespace lp
