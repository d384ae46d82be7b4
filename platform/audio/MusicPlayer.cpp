/*
 * Each call keeps the player's own state and passes channel_ to MixerChannels, which does the
 * sounding. Play fills that handle, Pause and Resume act on it, Stop and the destructor halt it.
 * With an empty handle the state still moves through the same steps.
 */
#include "platform/audio/MusicPlayer.h"

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Math.h"

namespace lp {

namespace {
// Music is not owned by any source; sources number theirs from 1.
constexpr uint64_t kMusicOwner = 0;
}  // namespace

MusicPlayer::MusicPlayer(World&) {}

MusicPlayer::~MusicPlayer() { MixerChannels::Halt(channel_); }

void MusicPlayer::Play(const AudioClipRef& clip) {
  // Halt needs the old handle, so it comes before the clearing; the other order would leave the
  // previous loop sounding.
  MixerChannels::Halt(channel_);
  channel_ = {};
  clip_ = clip;
  state_ = State::Playing;
  if (const AudioClip* music = AudioClipCache::Get(clip))
    channel_ = MixerChannels::Start(*music, kMusicOwner, false, -1, volume_, 1, AudioDevice::kMusicChannel);
}

void MusicPlayer::Pause() {
  if (state_ != State::Playing) return;
  MixerChannels::Pause(channel_);
  state_ = State::Paused;
}

void MusicPlayer::Resume() {
  if (state_ != State::Paused) return;
  MixerChannels::Resume(channel_);
  state_ = State::Playing;
}

void MusicPlayer::Stop() {
  MixerChannels::Halt(channel_);
  channel_ = {};
  clip_ = {};
  state_ = State::Stopped;
}

void MusicPlayer::SetVolume(float volume) {
  // Stored even while nothing plays, since the next Play starts at volume_.
  volume_ = Clamp01(volume);
  MixerChannels::SetVolume(channel_, volume_);
}

bool MusicPlayer::isAudible() const { return MixerChannels::IsLive(channel_) && !MixerChannels::IsPaused(channel_); }

}  // namespace lp
