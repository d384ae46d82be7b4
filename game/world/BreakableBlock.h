#pragma once
// A brick the hero knocks from below: the small hero (or the big one while his form
// changes) bumps it, the big hero shatters it for `ScoreValue` points (no floating text).
// Either way the hero starts falling back at once, and the knock takes the hero's knock
// timer (KnockTimer). It sits on the block's bump trigger, below the body (see
// KnockableBlock); the body's animator plays the look's still state, the bump ("isJump")
// and the shatter ("isBreak"), whose end switches the block off.
//
// Looks (`world`): 0 green, 1 desert, 2 castle, 3 ice, 4 underground, 5 volcanic; any
// other value leaves the animator in whatever state it is.
#include <string>

#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace lp

namespace leapling {

class GameSoundManager;
class LevelManager;
class PlayerController;

class BreakableBlock : public MovableWorldObject {
  LP_COMPONENT(BreakableBlock)

 public:
  // The hero's vertical velocity after a knock (units/s): he falls back at once.
  static constexpr float kKnockedHeroVelocity = -0.1f;

  int world = 0;       // per-object setting: the look
  int ScoreValue = 0;  // per-object setting: points for shattering it
  // Taken on creation.
  PlayerController* player = nullptr;
  lp::Animator* parentAnim = nullptr;  // the body's
  LevelManager* levelMan = nullptr;
  lp::BoxCollider2D* boxCol = nullptr;  // the body's solid box
  lp::SpriteRenderer* spriteRend = nullptr;  // the body's sprite
  GameSoundManager* gameSoundManager = nullptr;

  // The still state of a look, or "" for a value that has none.
  static std::string StillState(int look);

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;

  // Animation stopped and the body's box off, and back; a shattered block keeps its box
  // off, so that a freeze during its shatter does not bring back a block that is gone.
  void Freeze() override;
  void Unfreeze() override;

 private:
  void Knocked();
  void Shatter();

  bool shattered_ = false;
};

}  // namespace leapling
