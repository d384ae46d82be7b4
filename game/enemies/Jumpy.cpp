/*
 * Exposes the hop settings and state to reflection and arms the enemy for its first wait.
 */
#include "game/enemies/Jumpy.h"

namespace leapling {

void Jumpy::Reflect(lp::FieldVisitor& v) {
  Monster::Reflect(v);
  v.Required("groundCheck", groundCheck);
  v.Field("CollisionRadius", CollisionRadius);
  v.Field("WhatIsGround", WhatIsGround);
  v.Field("isGrounded", isGrounded);
  v.Field("idleDuration", idleDuration);
  v.Field("idleLeft", idleLeft);
  v.Field("jumpForce", jumpForce);
  v.Field("isJump", isJump);
  v.Field("minJumpDuration", minJumpDuration);
  v.Field("minJumpLeft", minJumpLeft);
}

void Jumpy::Awake() {
  Initialization();
  isJump = false;
  idleLeft = idleDuration;
}

}  // namespace leapling
