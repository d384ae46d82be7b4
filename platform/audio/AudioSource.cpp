/*
 * Plays a source's sounds through MixerChannels, which knows them by the source's id_. The own
 * clip also has a handle, main_, so it can be restarted or queried apart from the one-shots, which
 * are reached only through the id.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClipCache.h"

namespace lp {

namespace {
// Starts at 1, so no source shares owner 0 with an unused slot.
uint64_t g_nextSourceId = 1;
}  // namespace

AudioSource::AudioSource() : id_(g_nextSourceId++) {}

void AudioSource::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  if (volume != appliedVolume_) ApplyVolume();
}

void AudioSource::ApplyVolume() {
  MixerChannels::SetOwnerVolume(id_, volume);
  appliedVolume_ = volume;
}

void AudioSource::Play() {
  // Halted before the checks below, so a disabled source or a missing clip leaves the own clip
  // stopped.
  MixerChannels::Halt(main_);
  main_ = {};
  if (!isActiveAndEnabled()) return;
  const AudioClip* own = AudioClipCache::Get(clip);
  if (!own) return;
  // Sounds already playing take the current volume now, in step with the new one, not only at
  // LateUpdate.
  ApplyVolume();
  // A loop count of -1 repeats without end; 0 plays once.
  main_ = MixerChannels::Start(*own, id_, false, loop ? -1 : 0, volume, 1);
}

bool AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
  if (!isActiveAndEnabled()) return false;
  const AudioClip* shot = AudioClipCache::Get(oneShotClip);
  if (!shot) return false;
  ApplyVolume();
  // A negative scale counts as 0: the sound still starts and takes a channel, unheard.
  float scale = volumeScale < 0 ? 0 : volumeScale;
  return MixerChannels::Start(*shot, id_, true, 0, volume, scale).channel >= 0;
}

void AudioSource::Stop() {
  MixerChannels::HaltOwner(id_);
  main_ = {};
}

void AudioSource::Pause() { MixerChannels::PauseOwner(id_); }

void AudioSource::UnPause() { MixerChannels::ResumeOwner(id_); }

bool AudioSource::isPlaying() const { return MixerChannels::IsLive(main_) && !MixerChannels::IsPaused(main_); }

bool AudioSource::isPaused() const { return MixerChannels::IsPaused(main_); }

int AudioSource::oneShotCount() const { return MixerChannels::CountLive(id_, true); }

}  // namespace lp
