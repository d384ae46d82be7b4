/*
 * Advances the shell enemy by one frame according to snailState. Walking and sliding set the
 * velocity first and test for walls afterwards, so a turn reaches the velocity on the next frame.
 * The two resting states count down and hand over to the next state. Leftward holds the direction:
 * Face changes it together with the body's scale, and Signed turns it into a velocity sign.
 */
#include "game/enemies/SnailMotion.h"

#include "game/enemies/Snail.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

using States = Snail::SnailStates;

void SnailMotion::Step() {
  Snail& s = snail_;
  if (!s.LevelInPlay() || s.frozen) return;
  if (s.Is(States::walking) || s.Is(States::swapping)) {
    lp::Vector2 v = s.rb2D->velocity();
    if (v.y > 0) s.rb2D->SetVelocity({v.x, 0});
  }
  // Stops counting once below zero: 0.01 s left in a 0.02 s frame becomes -0.01 and stays there.
  // Readers therefore compare with 0 by sign, not for equality.
  if (s.invincibleTimeLeft >= 0) s.invincibleTimeLeft -= lp::Time::deltaTime();
  switch (s.snailState) {
    case States::walking:
      if (s.appeared) Walk();
      break;
    case States::shelled: LieInShell(); break;
    case States::backing: BackOut(); break;
    case States::swapping: Slide(); break;
    // An enemy not yet activated, or dying, is not steered here.
    default: break;
  }
}

void SnailMotion::Walk() {
  Snail& s = snail_;
  KeepHorizontalVelocity(Signed(s.MoveSpeed));
  // Runs before the limit tests, which read Leftward afresh. A wall met beyond leftmost has
  // already turned the enemy right, so the limit does not turn it a second time.
  s.DetectSideCollide();
  if (!s.isSmart) return;
  float x = s.body()->transform()->position().x;
  if (x < s.leftmost->transform()->position().x && s.Leftward)
    Face(false);
  else if (x > s.rightmost->transform()->position().x && !s.Leftward)
    Face(true);
}

void SnailMotion::LieInShell() {
  Snail& s = snail_;
  HoldStill();
  s.ShellTimeLeft -= lp::Time::deltaTime();
  if (s.ShellTimeLeft > 0) return;
  s.snailState = States::backing;
  s.anim->SetBool("isBacking", true);
  // Set on entry, so each backing phase runs its full length; it starts counting down on the next
  // frame.
  s.BackingTimeLeft = s.BackingDuration;
}

void SnailMotion::BackOut() {
  Snail& s = snail_;
  HoldStill();
  s.BackingTimeLeft -= lp::Time::deltaTime();
  if (s.BackingTimeLeft > 0) return;
  s.snailState = States::walking;
  s.anim->SetBool("isBacking", false);
  // Cleared here and not when backing begins, so "isShelled" stays on during the whole backing
  // phase.
  s.anim->SetBool("isShelled", false);
  s.rb2D->SetVelocity({Signed(s.MoveSpeed), 0});
}

void SnailMotion::Slide() {
  Snail& s = snail_;
  // Worked out anew each frame, so a change to MoveSpeed or swapModifier also affects a shell
  // already sliding.
  s.swapSpeed = s.MoveSpeed * s.swapModifier;
  KeepHorizontalVelocity(Signed(s.swapSpeed));
  s.DetectSideCollide();
}

void SnailMotion::HoldStill() {
  // Only the horizontal speed: a shell stomped in the air falls on.
  if (snail_.rb2D->velocity().x != 0) KeepHorizontalVelocity(0);
}

void SnailMotion::KeepHorizontalVelocity(float vx) {
  lp::Rigidbody2D& rb = *snail_.rb2D;
  lp::Vector2 v = rb.velocity();
  // Keeps the vertical speed, so falling goes on, and writes the velocity only when the horizontal
  // part differs.
  if (v.x != vx) rb.SetVelocity({vx, v.y});
}

void SnailMotion::DetectSideCollide() {
  // Queries never see triggers, so the enemy's own trigger need not be switched off for
  // the cast (switching it would restart its contacts every frame).
  Snail& s = snail_;
  bool sliding = s.Is(States::swapping);
  if (s.Is(States::walking) || sliding) {
    s.isColliding = static_cast<bool>(lp::Physics2D::Linecast(s.castStartPoint->transform()->position().xy(),
                                                             s.castEndPoint->transform()->position().xy(),
                                                             sliding ? s.layermaskswap : s.layermask));
  }
  if (s.isColliding) Face(!s.Leftward);
}

void SnailMotion::Face(bool leftward) {
  Snail& s = snail_;
  s.Leftward = leftward;
  float sy = s.transform()->localScale().y;
  s.body()->transform()->SetLocalScale({leftward ? 1.f : -1.f, sy, 0});
}

// Expects a speed without sign: 2 gives -2 leftward and 2 rightward. A negative speed would move
// the enemy against its facing.
float SnailMotion::Signed(float speed) const { return snail_.Leftward ? -speed : speed; }

}  // namespace leapling
