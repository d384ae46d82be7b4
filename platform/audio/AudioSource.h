#pragma once
// A sound player on an object: one clip of its own (Play, optionally looping) plus any
// number of one-shots on top (PlayOneShot), all at the source's volume.
//
// Fields (scene data): `clip` (an AudioClipRef name, see AudioClipCache), `volume` in
// [0, 1] (default 1), `loop` (the own clip repeats until stopped; default false),
// `playOnAwake` (Play each time the component becomes enabled; default true).
//
// Rules:
//  - Sounds start only while the component is active and enabled; disabling it or its
//    object (and so unloading its scene) stops everything it plays.
//  - `volume` may be written at any time, also by animations: sounds already playing
//    follow it by the end of the frame (LateUpdate), new ones start at it at once.
//  - Stop stops the own clip and every one-shot; Pause holds them all where they are
//    and UnPause continues them. A one-shot asked for while paused still plays.
//  - Whether a sound is still playing follows the mixer, which runs in real time (also
//    with SDL's dummy driver): game rules that must replay identically should not hang
//    on isPlaying(). With no open device nothing plays and isPlaying() is false.
#include <cstdint>

#include "platform/audio/MixerChannels.h"
#include "platform/core/Component.h"

namespace lp {

class AudioSource : public Component {
  LP_COMPONENT(AudioSource)
 public:
  AudioSource();

  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Plays `clip` from its start (restarting it if it was playing or paused), looping
  // when `loop`. Leaves the one-shots alone. With an empty or missing clip the own clip
  // just stops.
  void Play();
  // Plays `oneShotClip` once on top of everything, at volume × volumeScale (volumeScale
  // is usually in [0, 1]; the product is capped at 1). Several may overlap. True when it
  // started: false for an empty or missing clip, an inactive source, no device, or when
  // every channel is busy.
  bool PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1);
  // Stops the own clip and every one-shot of this source.
  void Stop();
  // Holds every sound of this source; UnPause continues them from where they were.
  void Pause();
  void UnPause();

  // The own clip is sounding: started, not finished, stopped or paused.
  bool isPlaying() const;
  // The own clip is held by Pause.
  bool isPaused() const;
  // One-shots of this source still sounding or held.
  int oneShotCount() const;

 private:
  void ApplyVolume();

  uint64_t id_;
  ChannelHandle main_;
  float appliedVolume_ = 1;
};

}  // namespace lp
