/*
 * Runs one frame of the hop cycle on the state kept in Jumpy, where isJump selects the air or the
 * standing branch. TakeOff sets it and a landing clears it.
 */
#include "game/enemies/JumpyHops.h"

#include "game/enemies/Jumpy.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void JumpyHops::Step() {
  Jumpy& j = jumpy_;
  if (j.frozen) return;
  if (!j.appeared || j.isDying) {
    if (j.isStomped)
      j.DetectFadeWait();
    else if (j.isFading)
      j.Fading();
    return;
  }
  if (j.isJump)
    InTheAir();
  else
    Standing();
}

void JumpyHops::InTheAir() {
  Jumpy& j = jumpy_;
  j.rb2D->SetVelocity({j.MoveSpeed, j.rb2D->velocity().y});
  // Just after take-off the circle still overlaps the ground and would end the jump at once. With
  // minJumpDuration 0.1 and frames of 0.04 s, three frames count down and the fourth is the first
  // to test.
  if (j.minJumpLeft > 0) {
    j.minJumpLeft -= lp::Time::deltaTime();
  } else {
    // Queries never see triggers, so the enemy's own trigger stays on for the test.
    j.isGrounded = lp::Physics2D::OverlapCircle(j.groundCheck->transform()->position().xy(), j.CollisionRadius,
                                                j.WhatIsGround) != nullptr;
    if (j.isGrounded) {
      j.isJump = false;
      j.rb2D->SetVelocity({0, 0});
      j.anim->SetBool("isJump", false);
    }
  }
  // Runs after the velocity is set, so a turn here reaches the body in the next frame.
  j.DetectSideCollide();
}

void JumpyHops::Standing() {
  Jumpy& j = jumpy_;
  j.rb2D->SetVelocity({0, j.rb2D->velocity().y});
  if (j.idleLeft <= 0) return;
  j.idleLeft -= lp::Time::deltaTime();
  if (j.idleLeft <= 0) TakeOff();
}

void JumpyHops::TakeOff() {
  Jumpy& j = jumpy_;
  j.isJump = true;
  j.rb2D->SetVelocity({j.MoveSpeed, j.jumpForce});
  j.anim->SetBool("isJump", true);
  // Refilled at take-off, so the full wait is ready on landing.
  j.idleLeft = j.idleDuration;
  j.minJumpLeft = j.minJumpDuration;
}

}  // namespace leapling
