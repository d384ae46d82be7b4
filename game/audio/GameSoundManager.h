#pragma once
// The scene's sound-effect player: plays short effects by name, each at its own loudness,
// on top of one another on the object's AudioSource.
//
// One per scene, on a scene object named "GameSoundManager"; gameplay objects find it by
// that name (or as the scene's one GameSoundManager) and call Play with one of the 22
// effect names below. Whether sound is on is not read here: the level controller and the
// menus call Mute / Unmute when a scene starts and when the sound button is pressed.
#include <array>
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace lp {
class AudioSource;
}

namespace leapling {

class GameSoundManager : public lp::Component {
  LP_COMPONENT(GameSoundManager)

 public:
  // One named effect: the clip field it plays and its loudness relative to `volume`.
  struct Effect {
    const char* name;
    float factor;
    lp::AudioClipRef GameSoundManager::*clip;
  };
  static constexpr int kEffectCount = 22;
  // Every effect, in the clip fields' declaration order.
  static const std::array<Effect, kEffectCount>& Effects();

  // The object's own player, taken on creation.
  lp::AudioSource* audioSource = nullptr;
  // Master loudness of every effect, in [0, 1]; set by the scene.
  float volume = 0;

  lp::AudioClipRef collectableAppears, coinEarned, floatingCoinCollected, playerJumps, playerShoots,
      bulletExplodes, TransitUp, TransitDown, enemyKilled, enemyFlattened, brickBumped, brickSmashed,
      flagPulled, playerDies, starAppears, clockTicking, fireball, cannon, springDown, springUp,
      buttonClicked, balloon;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Plays the effect named exactly `clipName` (case-sensitive) once, over whatever sounds,
  // at volume × its factor. An unknown or empty name, or an effect without a clip, plays
  // nothing.
  void Play(const std::string& clipName);
  // Stops every effect that is sounding.
  void Stop();
  // Later and sounding effects become silent (player volume 0) / audible (volume 1).
  void Mute();
  void Unmute();
  // Holds every sounding effect / lets them continue.
  void Pause();
  void UnPause();

  // Per effect name, the Play calls of the whole run that played a clip: the name is
  // known, its clip field is set and the player is active. Kept for the run (in the
  // engine context), so that it survives scene loads; every name is present.
  static const std::map<std::string, int>& PlayCounts();

 private:
  static const Effect* FindEffect(const std::string& name);
};

}  // namespace leapling
