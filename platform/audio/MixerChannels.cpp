/*
 * Records who started the sound on each mixer channel, so that sounds can be steered one by one
 * through a handle or all together through their owner. g_slots is indexed by channel number, and
 * Reset must size it before Start can play anything. Start stamps the slot and the returned handle
 * with the same new serial. Later calls act only where the serial or owner matches and the mixer
 * still plays the channel, so a finished sound's slot can stay as it is until reused.
 */
#include "platform/audio/MixerChannels.h"

#include <SDL_mixer.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace lp {

namespace {

struct Slot {
  uint64_t owner = 0;
  uint64_t serial = 0;
  bool oneShot = false;
  // Kept so that a later change of the owner's volume preserves the sound's own scale.
  float scale = 1;
};

std::vector<Slot> g_slots;
// Reset does not restart it, so a handle from before a Reset cannot match a later sound.
uint64_t g_nextSerial = 1;

// The slot of a sound that has not finished: Mix_Playing stays true while paused.
Slot* LiveSlot(ChannelHandle h) {
  if (h.channel < 0 || h.channel >= static_cast<int>(g_slots.size())) return nullptr;
  Slot& slot = g_slots[h.channel];
  // If channel 3 played serial 7 and now plays serial 8, the handle {3, 7} finds nothing and
  // cannot disturb the new sound.
  if (slot.serial != h.serial || !Mix_Playing(h.channel)) return nullptr;
  return &slot;
}

template <class Action>
void ForEachLive(uint64_t owner, bool oneShotsOnly, Action action) {
  for (int ch = 0; ch < static_cast<int>(g_slots.size()); ++ch) {
    const Slot& slot = g_slots[ch];
    if (slot.owner != owner || (oneShotsOnly && !slot.oneShot) || !Mix_Playing(ch)) continue;
    action(ch, slot);
  }
}

}  // namespace

void MixerChannels::Reset(int count) {
  g_slots.assign(count > 0 ? count : 0, Slot{});
}

int MixerChannels::Count() { return static_cast<int>(g_slots.size()); }

// Maps [0, 1] to the mixer's whole steps: 0.5 * 128 = 64.
int MixerChannels::ToMixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

ChannelHandle MixerChannels::Start(const AudioClip& clip, uint64_t owner, bool oneShot, int loops, float volume,
                                   float scale, int channel) {
  if (g_slots.empty()) return {};
  int started = Mix_PlayChannel(channel, clip.chunk(), loops);
  // A negative result means that nothing started, for instance because no channel was free; the
  // caller gets an empty handle.
  if (started < 0 || started >= static_cast<int>(g_slots.size())) return {};
  // Set at each start, because a channel keeps the volume of the sound it played before.
  Mix_Volume(started, ToMixerVolume(volume * scale));
  g_slots[started] = Slot{owner, g_nextSerial++, oneShot, scale};
  return {started, g_slots[started].serial};
}

bool MixerChannels::IsLive(ChannelHandle h) { return LiveSlot(h) != nullptr; }

bool MixerChannels::IsPaused(ChannelHandle h) { return LiveSlot(h) && Mix_Paused(h.channel); }

void MixerChannels::Halt(ChannelHandle h) {
  if (LiveSlot(h)) Mix_HaltChannel(h.channel);
}

void MixerChannels::Pause(ChannelHandle h) {
  if (LiveSlot(h)) Mix_Pause(h.channel);
}

void MixerChannels::Resume(ChannelHandle h) {
  if (LiveSlot(h)) Mix_Resume(h.channel);
}

void MixerChannels::SetVolume(ChannelHandle h, float volume) {
  // Volume 0.5 with a slot scale of 0.5 gives 0.25, mixer step 32.
  if (Slot* slot = LiveSlot(h)) Mix_Volume(h.channel, ToMixerVolume(volume * slot->scale));
}

void MixerChannels::HaltOwner(uint64_t owner) {
  ForEachLive(owner, false, [](int ch, const Slot&) { Mix_HaltChannel(ch); });
}

void MixerChannels::PauseOwner(uint64_t owner) {
  ForEachLive(owner, false, [](int ch, const Slot&) { Mix_Pause(ch); });
}

void MixerChannels::ResumeOwner(uint64_t owner) {
  ForEachLive(owner, false, [](int ch, const Slot&) { Mix_Resume(ch); });
}

void MixerChannels::SetOwnerVolume(uint64_t owner, float volume) {
  ForEachLive(owner, false, [volume](int ch, const Slot& slot) { Mix_Volume(ch, ToMixerVolume(volume * slot.scale)); });
}

int MixerChannels::CountLive(uint64_t owner, bool oneShotsOnly) {
  int count = 0;
  ForEachLive(owner, oneShotsOnly, [&count](int, const Slot&) { ++count; });
  return count;
}

}  // namespace lp
