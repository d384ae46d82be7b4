#pragma once
// Background music on a mixer channel of its own: one clip at a time, looping without a
// gap, with its own volume, pause and resume. It lives in the World, so it keeps playing
// across scene loads: `World::Current()->System<lp::MusicPlayer>()`. Only one World
// should play music at a time (they share the channel).
//
// Its state is kept by the player itself, not read back from the mixer, so it is the
// same with or without an open device and in every replay of a headless run.
#include "platform/audio/MixerChannels.h"
#include "platform/core/Field.h"
#include "platform/core/WorldSystem.h"

namespace lp {

class MusicPlayer : public WorldSystem {
 public:
  enum class State { Stopped, Playing, Paused };

  explicit MusicPlayer(World& world);
  ~MusicPlayer() override;

  // Starts `clip` from its beginning, looping until Stop or the next Play. The state is
  // Playing afterwards even when no device is open or the clip is missing (which
  // AudioClipCache reports once): the music is then silent.
  void Play(const AudioClipRef& clip);
  // Holds the music where it is; only from Playing.
  void Pause();
  // Continues paused music from where it was; only from Paused.
  void Resume();
  // Ends the music; the clip is forgotten.
  void Stop();
  // Loudness in [0, 1] (values outside are clamped); kept across Play calls. Default 1.
  void SetVolume(float volume);
  float volume() const { return volume_; }

  State state() const { return state_; }
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // The clip last passed to Play; empty when stopped.
  const AudioClipRef& clip() const { return clip_; }
  // The mixer really is sounding the music (false without a device or a clip).
  bool isAudible() const;

 private:
  State state_ = State::Stopped;
  AudioClipRef clip_;
  float volume_ = 1;
  ChannelHandle channel_;
};

}  // namespace lp
