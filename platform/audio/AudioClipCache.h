#pragma once
// Loads each clip once, by name, and keeps it until the device closes.
//
// A name resolves through lp::AssetPaths to a file below "sound/": "playerJumps" is
// sound/playerJumps.wav, else sound/playerJumps.ogg; a name that already ends in .wav or
// .ogg is taken as the file name. The build writes the game's own sounds to
// generated/sound/, one of the data roots.
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Field.h"

namespace lp {

class AudioClipCache {
 public:
  // The largest sound file read: some six minutes of CD-quality music.
  static constexpr size_t kMaxFileBytes = 64u << 20;

  // The clip, loading it on first use; null when the device is closed, the name is
  // empty, or no readable file has that name (the last two warn once per name).
  static const AudioClip* Get(const AudioClipRef& ref);
  // The file a name stands for, whether or not the device is open.
  static std::optional<std::string> ResolvePath(const std::string& name);
  // Frees every clip (the device calls this as it closes). No clip may be playing.
  static void Clear();
  static size_t LoadedCount();
};

}  // namespace lp
