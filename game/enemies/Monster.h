#pragma once
// The base of every enemy. An enemy is two scene objects: the body (the parent; for a
// ground walker it carries the rigid body and its solid collider, and its local scale
// mirrors the enemy when it turns) and the enemy object (this component, the sprite, the
// animator, a trigger box for every contact, and a child marker "StompLevel" whose height
// is the stomp threshold). The five kinds without code of their own (Dinosaur, Penguin,
// Rabbit, Shroom, Spiky) are this class exactly; the kinds with behaviour override the
// hooks and operations below and rely on everything else here.
//
// An enemy waits frozen until the activation area reaches it, then walks and turns at
// walls (the side test) and, when smart, at its limits. The hero landing on it from
// above its "StompLevel" flattens it (it lies still, fades and is switched off); touched
// otherwise it hurts the hero, unless the hero is star-invincible, which knocks it off:
// it jumps up and falls through everything until the bottom shredder switches it off.
// The left shredder switches off an enemy left behind, in any state.
//
// Layers set here: 12 the enemy object in play (20 for the kinds that fly or swim,
// through UnfreezeOnLayer), 16 a frozen enemy object and both objects of a dying enemy.
// Animation parameters: bools "isStomped" and "isKilled". Units: world units and seconds.
//
// The contract of the hooks, for every kind (a kind that overrides a hook runs its own in
// place of the base's, and calls the base's operations it needs):
//
//  Awake (creation) calls Initialization. It may find objects and components and set the
//    enemy's own fields and rigid body; other objects may not be awake yet, so it reads
//    nothing of theirs.
//  Update (the per-frame step) runs every frame but acts only while the level is InGame,
//    and never while `frozen`: a kind's own countdowns must stop while frozen or while
//    the level is not in play. So a frozen enemy leaves the Update pass (a frozen far
//    enemy costs no visit a frame); a kind whose Update has work while frozen says so by
//    UpdatesWhileFrozen, and every change of `frozen` goes through SetFrozen. The base
//    step is a ground walker's: walk at `MoveSpeed`,
//    DetectSideCollide, turn at the limits when `isSmart`; a flattened enemy counts down
//    to its fade (DetectFadeWait), a fading one fades (Fading). It may move the enemy's
//    own objects, set its rigid body and animator, and call the hero's and the level's
//    public operations.
//  OnTriggerEnter2D (the contact handler) runs after a physics step for each contact
//    that begins with the enemy object's trigger: "Activator" (appear once and
//    Unfreeze), "Player" (the stomp-or-hurt rule) and "Left_Shredder" (switch the body
//    off), tested in that order. It runs in every state; a dying enemy is harmless
//    because `canHarmPlayer` is false and its objects are on layer 16, which meets
//    neither the hero nor fireballs nor other enemies. It may change anything the
//    per-frame step may, and switch objects off.
//
// The operations below are called by the level controller's sweeps (Freeze, Unfreeze),
// by fireballs, kill boxes, sliding shells and the enemy itself (GotHit), by the
// enemy's own contact handler (StompedByPlayer) and by its per-frame step (the rest).
#include "game/enemies/MonsterContact.h"
#include "game/enemies/MonsterDeath.h"
#include "game/enemies/MonsterWalking.h"
#include "platform/core/Component.h"

namespace lp {
class Animator;
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace lp

namespace leapling {

class GameManager;
class GameSoundManager;
class LevelManager;
class PlayerController;

class Monster : public lp::Component {
  LP_COMPONENT(Monster)

 public:
  static constexpr int kInPlayLayer = 12;
  static constexpr int kOutOfPlayLayer = 16;
  static constexpr int kFlyingLayer = 20;  // a flying or swimming enemy in play

  // Found on creation.
  lp::Animator* anim = nullptr;
  lp::Rigidbody2D* rb2D = nullptr;  // the nearest one on the enemy object or above (the body's)
  lp::SpriteRenderer* spriteRend = nullptr;
  lp::BoxCollider2D* boxCol = nullptr;  // the enemy object's trigger
  lp::Transform* trans = nullptr;
  lp::Vector3 vectorZero;
  lp::Color color;  // working colour of the fade
  LevelManager* levelManager = nullptr;
  GameManager* gameManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  PlayerController* player = nullptr;
  lp::Rigidbody2D* playerRb2D = nullptr;

  // Per-object settings (no defaults of their own: the prefabs and maps give them).
  float MoveSpeed = 0;  // units/s, signed: negative walks left
  bool isSmart = false;  // turns back at `leftmost` and `rightmost`
  lp::GameObject* leftmost = nullptr;   // required when isSmart
  lp::GameObject* rightmost = nullptr;  // required when isSmart
  lp::GameObject* castStartPoint = nullptr;  // the side test's segment, ahead of the enemy
  lp::GameObject* castEndPoint = nullptr;
  lp::LayerMask layermask;  // what the side test counts as a wall
  bool stompable = false;
  float PlayerBounceForce = 0;  // units/s given to the hero's vertical velocity on a stomp
  float WaitSecBeforeFade = 0;  // s a flattened enemy lies still
  float FadeRate = 0;           // alpha taken off per frame of the fade
  int KillScoreValue = 0;

  // State.
  bool appeared = false;  // reached by the activation area (or in view at the start); never reset
  bool isDying = false;
  bool frozen = false;
  lp::Vector2 velocityBeforeFreeze;
  bool canHarmPlayer = false;
  bool isColliding = false;  // the last side test hit something
  lp::GameObject* stompLevel = nullptr;  // the child "StompLevel"
  bool isStomped = false;  // flattened, waiting to fade
  bool isFading = false;
  float WaitSecBeforeFadeLeft = 0;
  float FadeLeft = 0;  // alpha of the fade, 1 at its start

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override { Initialization(); }
  void Update() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;

  // Finds the enemy's parts and the level's, arms it and freezes it: it waits, kinematic
  // and still on layer 16, with `velocityBeforeFreeze` (MoveSpeed, 0).
  virtual void Initialization();
  // The side test: a line cast between the two cast markers on `layermask`; a hit turns
  // the enemy. The markers mirror with the body, so the segment stays ahead of it.
  virtual void DetectSideCollide();
  // Knocked off: stops harming, scores KillScoreValue with a floating text, jumps up and
  // falls through everything (ThrowDown). Does not test `isDying`.
  virtual void GotHit();
  // The hero (`collider`, his touching collider) landed on the enemy: it is flattened,
  // the hero bounces by PlayerBounceForce, KillScoreValue is scored with a floating text,
  // and the fade countdown starts.
  virtual void StompedByPlayer(lp::Collider2D* collider);
  // Stops the enemy and remembers its velocity; a second call keeps the first's.
  virtual void Freeze();
  // Resumes an enemy that has appeared, only while the level is InGame. A flattened or
  // fading one stays where it lies; a dying one stays on layer 16.
  virtual void Unfreeze() { UnfreezeOnLayer(kInPlayLayer); }

  // One frame of the countdown of a flattened enemy; at its end the fade starts.
  void DetectFadeWait() { death_.DetectFadeWait(); }
  // One step of the fade (FadeRate per frame, not per second); at its end Disable.
  void Fading() { death_.Fading(); }
  // Switches off the enemy object, then its body.
  void Disable() { death_.Disable(); }
  // Launches the body upwards under gravity; nothing stops its fall.
  void ThrowDown() { death_.ThrowDown(); }
  // Reverses MoveSpeed and mirrors the body in x.
  void Turn() { walking_.Turn(); }

  // The body: the enemy object's parent.
  lp::GameObject* body() const;
  bool LevelInPlay() const;

 protected:
  // The base Unfreeze with the enemy object put back on `layer` when it is alive.
  void UnfreezeOnLayer(int layer);
  // Sets `frozen`, and takes the enemy out of the Update pass while it is frozen (unless
  // its kind updates while frozen) or puts it back.
  void SetFrozen(bool value);
  // Whether the kind's Update has work while `frozen`; the base's has none.
  virtual bool UpdatesWhileFrozen() const { return false; }

  // Cleared by the kinds that never look for walls ahead (the fliers and swimmers), so
  // that their prefabs need no cast markers.
  bool turnsAtWalls_ = true;

 private:
  MonsterWalking walking_{*this};
  MonsterContact contact_{*this};
  MonsterDeath death_{*this};
};

}  // namespace leapling
