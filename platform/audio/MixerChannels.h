#pragma once
// Book-keeping of the mixer's channels: which owner started the sound on each, so that
// a source can stop, pause or re-level exactly its own sounds. A channel finishes by
// itself and may then be taken by another owner; a handle notices that through its
// serial number. Used by AudioSource and MusicPlayer; game code has no need of it.
#include <cstdint>

namespace lp {

class AudioClip;

// One start of one sound. Stays meaningful until another sound takes its channel.
struct ChannelHandle {
  int channel = -1;
  uint64_t serial = 0;
};

class MixerChannels {
 public:
  // Forgets every channel; `count` channels exist from now on (0: the device is closed).
  static void Reset(int count);
  static int Count();

  // Starts `clip` on a free source channel, or on `channel` when it is 0 or more
  // (stopping what played there). `loops` -1 repeats forever. The channel plays at
  // volume × scale, both in [0, 1]; scale stays with the sound for SetOwnerVolume.
  // Returns a handle with channel -1 when no channel is free or the device is closed.
  static ChannelHandle Start(const AudioClip& clip, uint64_t owner, bool oneShot, int loops, float volume,
                             float scale, int channel = -1);

  // Still this start's channel, and the sound not yet finished (paused counts).
  static bool IsLive(ChannelHandle handle);
  static bool IsPaused(ChannelHandle handle);
  static void Halt(ChannelHandle handle);
  static void Pause(ChannelHandle handle);
  static void Resume(ChannelHandle handle);
  static void SetVolume(ChannelHandle handle, float volume);

  // The same for every live sound of `owner`.
  static void HaltOwner(uint64_t owner);
  static void PauseOwner(uint64_t owner);
  static void ResumeOwner(uint64_t owner);
  // Each live sound of `owner` plays at volume × its own scale.
  static void SetOwnerVolume(uint64_t owner, float volume);
  // Live sounds of `owner`; with oneShotsOnly, those started as one-shots.
  static int CountLive(uint64_t owner, bool oneShotsOnly);

  // Mixer volume (0..128) for a volume in [0, 1]; out-of-range values are clamped.
  static int ToMixerVolume(float volume);
};

}  // namespace lp
