#pragma once
// The music player: one looping theme at a time, chosen by a small index, with pause,
// resume, mute and a fade-out to silence.
//
// One live instance for the whole run of a world, on a persistent scene object named
// "GameMusicManager": the first one created claims it (LiveInstance), a later copy
// (brought by another scene) destroys its own object. The sound itself goes through the world's
// lp::MusicPlayer, which keeps playing across scene loads.
//
// `state`: 0 stopped or faded to silence, 1 menu theme playing, 2 fading out, 3 level
// theme playing, 4 paused. Callers set it to 2 themselves to start the fade-out, and to
// 1 after starting the menu theme.
#include "platform/core/Component.h"

namespace lp {
class MusicPlayer;
}

namespace leapling {

class GameMusicManager : public lp::Component {
  LP_COMPONENT(GameMusicManager)

 public:
  static constexpr int kStopped = 0;
  static constexpr int kMenuThemePlaying = 1;
  static constexpr int kFadingOut = 2;
  static constexpr int kLevelThemePlaying = 3;
  static constexpr int kPaused = 4;
  // Volume lost per second while fading out (full volume is gone in 2/3 s).
  static constexpr float kFadePerSecond = 1.5f;
  static constexpr int kThemeCount = 6;

  // The live instance of `world`; null before one exists and after it is destroyed.
  static GameMusicManager* InstanceIn(const lp::World& world);

  // The world's music player, taken on creation; it always loops.
  lp::MusicPlayer* audioSource = nullptr;
  bool isMuted = false;
  int state = kStopped;
  lp::AudioClipRef MainMenuTheme, MainTheme, UnderWorldTheme, CastleTheme, UnderWaterTheme, DesertTheme;
  // Playback volume of the current theme, in [0, 1].
  float defaultVol = 1;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Index 0..5 selects MainMenuTheme, MainTheme, UnderWorldTheme, CastleTheme,
  // UnderWaterTheme, DesertTheme with its own defaultVol and state (1 for the menu, 3
  // otherwise); any other index keeps the current theme, state and defaultVol. Then the
  // volume becomes defaultVol (unless muted) and the theme starts from its beginning.
  void Play(int clip);
  void Pause();   // holds the music; state 4
  void Resume();  // continues held music; state 3
  void Stop();    // state 0
  void Mute();    // volume 0 until Unmute
  void Unmute();  // volume back to defaultVol

  // The current theme's field name ("MainTheme"), or null before any theme was chosen.
  const char* ThemeName() const;

 private:
  void FadeOut(float deltaSeconds);

  int currentTheme_ = -1;
};

}  // namespace leapling
