#pragma once
// An enemy that hops forward: it stands for `idleDuration`, jumps with (MoveSpeed,
// jumpForce) under its body's gravity, keeps its horizontal speed in the air, lands when
// its ground test (a circle of CollisionRadius at `groundCheck` on WhatIsGround) first
// finds ground after `minJumpDuration`, stops dead and stands again. In the air it turns
// at walls (the side test: MoveSpeed reversed, the body mirrored) and keeps the new way
// for the jumps after. One with idleDuration 0 or less never jumps. A stomp flattens it,
// and it fades as a walker does.
//
// Unlike the other kinds its frame does not ask for the level's state, only whether the
// enemy is frozen: the level freezes every enemy whenever play stops. Animation bool:
// "isJump" (in the air).
#include "game/enemies/JumpyHops.h"
#include "game/enemies/Monster.h"

namespace leapling {

class Jumpy : public Monster {
  LP_COMPONENT(Jumpy)

 public:
  // Per-object settings.
  lp::GameObject* groundCheck = nullptr;  // at the feet
  float CollisionRadius = 0;              // units
  lp::LayerMask WhatIsGround;
  float idleDuration = 0;     // s standing between jumps
  float jumpForce = 0;        // units/s upward at take-off
  float minJumpDuration = 0;  // s after take-off without a landing test

  // State.
  bool isGrounded = false;
  float idleLeft = 0;
  bool isJump = false;
  float minJumpLeft = 0;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override { hops_.Step(); }

 private:
  friend class JumpyHops;
  JumpyHops hops_{*this};
};

}  // namespace leapling
