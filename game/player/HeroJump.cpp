/*
 * Turns presses and releases into vertical velocity, with two timers that forgive a press slightly
 * late or early. JumpButtonPressed blocks a repeat until release, while held_ remembers whether a
 * buffered press is still down.
 */
#include "game/player/HeroJump.h"

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/core/Time.h"

namespace leapling {

bool HeroJump::MayJumpOnLand() const { return hero_.grounded() || hero_.CoyoteTimeLeft > 0; }

void HeroJump::Jump() {
  hero_.JumpButtonPressed = true;
  hero_.playerVelocity.y = hero_.jumpSpeed;
  // Both timers are cleared so that one press or one departure from the ground can't give a second
  // jump.
  hero_.CoyoteTimeLeft = 0;
  hero_.JumpBufferTimeLeft = 0;
  hero_.gameSoundManager->Play("playerJumps");
}

void HeroJump::JumpButtonDown() {
  if (!hero_.LevelIs(LevelManager::GameStates::InGame) || hero_.isTransitionFrozen) return;
  held_ = true;
  if (hero_.JumpButtonPressed) return;
  if (hero_.isInWater) {
    hero_.playerVelocity.y = hero_.jumpSpeed * hero_.SwimJumpModifier;
    hero_.SetAnimBool("isSwimming", true);
    hero_.JumpButtonPressed = true;
  } else if (MayJumpOnLand()) {
    Jump();
  } else {
    hero_.JumpBufferTimeLeft = hero_.JumpBufferDuration;
  }
}

void HeroJump::JumpButtonUp() {
  if (hero_.playerVelocity.y > 0 && !hero_.isInWater) hero_.playerVelocity.y *= hero_.earlyJumpEndModifier;
  hero_.JumpButtonPressed = false;
  held_ = false;
}

void HeroJump::AfterGroundCheck() {
  float dt = lp::Time::deltaTime();
  if (hero_.grounded()) hero_.CoyoteTimeLeft = hero_.CoyoteDuration;
  else if (hero_.CoyoteTimeLeft > 0) hero_.CoyoteTimeLeft -= dt;
  if (hero_.JumpBufferTimeLeft <= 0 || hero_.isInWater) return;
  if (hero_.grounded() && !hero_.JumpButtonPressed) {
    Jump();
    // The release came before the jump, so it is applied now: a speed of 10 with a modifier of 0.5
    // becomes 5.
    if (!held_) JumpButtonUp();
  } else {
    hero_.JumpBufferTimeLeft -= dt;
  }
}

void HeroJump::FollowHeld(bool held) {
  if (!held && (hero_.JumpButtonPressed || held_)) JumpButtonUp();
  // Marks a held button as already used, so it can't jump until released.
  if (held) hero_.JumpButtonPressed = true;
  held_ = held;
}

}  // namespace leapling
