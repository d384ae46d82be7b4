#pragma once
// The shell enemy. It walks like a ground enemy (at MoveSpeed, which here has no sign:
// `Leftward` gives the direction), but a stomp does not kill it: it withdraws into its
// shell. A shell the hero touches is kicked away from him and slides fast (MoveSpeed x
// `swapModifier`), knocking off every enemy tagged "MonsterBallKnock" or
// "MonsterKnockOnly" it runs into and turning at walls (`layermaskswap`); a stomp stops
// it again. A shell left alone backs out after `ShellDuration` and walks on after
// `BackingDuration`. Only a hit kills it (GotHit: a fireball, a kill box, another sliding
// shell, the star-invincible hero); it is then knocked off like any enemy.
//
// Its rules live beside it: SnailMotion (the step of each state, the side test, the
// facing), SnailShell (stomp, kick, kill) and SnailContact (what the hero's touch does).
// The first stomp pays ScoreValueStomp and the first kick ScoreValueSwap; later ones pay
// nothing. For `invincibleDuration` after a stomp or a kick the hero's touches are
// ignored, except that a backing shell is kicked at any touch. Facing: the body's scale x
// is 1 facing left, -1 facing right. Animation bools: "isPurple", "isShelled",
// "isBacking", "isDying". Units: world units and seconds.
//
// The enemy object needs the trigger box of every enemy; a shell slides into other
// enemies' triggers, so its trigger reaches a little beyond its body's solid box.
#include "game/enemies/Monster.h"
#include "game/enemies/SnailContact.h"
#include "game/enemies/SnailMotion.h"
#include "game/enemies/SnailShell.h"

namespace leapling {

class Snail : public Monster {
  LP_COMPONENT(Snail)

 public:
  // 0 until the activation area reaches the enemy; the values are fixed.
  enum class SnailStates { none = 0, walking = 1, shelled = 2, swapping = 3, backing = 4, dying = 5 };
  static const lp::EnumNames& SnailStatesNames();

  // Per-object settings.
  bool isPurple = false;           // the purple look
  float swapModifier = 0;          // slide speed = MoveSpeed x swapModifier
  float invincibleDuration = 0;    // s after a stomp or kick that the hero's touches are ignored
  lp::LayerMask layermaskswap;     // walls of the side test while sliding
  float ShellDuration = 0;         // s a stomped shell lies still
  float BackingDuration = 0;       // s of backing out before walking again
  int ScoreValueStomp = 0;         // paid once, then 0
  int ScoreValueSwap = 0;          // paid once, then 0
  int ScoreValueShot = 0;

  // State.
  float swapSpeed = 0;  // units/s, the slide speed
  bool Leftward = true;
  float invincibleTimeLeft = 0;
  Monster* monster = nullptr;  // the last enemy this shell knocked off
  SnailStates snailState = SnailStates::none;
  float ShellTimeLeft = 0;
  float BackingTimeLeft = 0;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { contact_.Untouched(); }
  void Update() override { motion_.Step(); }
  // Each physics step while the hero touches the enemy (tracked by the contact's begin
  // and end, so that no stays are needed).
  void FixedUpdate() override { contact_.StillTouched(); }
  void OnTriggerEnter2D(lp::Collider2D* other) override { contact_.Began(other); }
  void OnTriggerExit2D(lp::Collider2D* other) override { contact_.Ended(other); }

  void DetectSideCollide() override { motion_.DetectSideCollide(); }
  // Kills the enemy: knocked off, ScoreValueShot with a floating text. Only in the four
  // named states (not before activation, not twice).
  void GotHit() override { shell_.Kill(); }
  // The kick by the hero's `collider`: away from the side he stands on (to the right
  // when level with it), at the slide speed.
  void TurnSwap(lp::Collider2D* collider) { shell_.Kick(collider); }
  // The stomp into the shell: the shell stops still and heavy, the hero bounces.
  void PlayerStompsWalkorswap(lp::Collider2D* collider) { shell_.Stomp(collider); }

  bool Is(SnailStates state) const { return snailState == state; }

 private:
  friend class SnailContact;
  friend class SnailMotion;
  friend class SnailShell;

  SnailMotion motion_{*this};
  SnailShell shell_{*this};
  SnailContact contact_{*this};
};

}  // namespace leapling
