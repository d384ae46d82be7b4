/*
 * Moves the hero by a velocity that is tested against the level with rays before his position
 * changes. Everything works on fields of PlayerController, so the methods hand results on through
 * that shared state. A playing frame calls CheckGround, SetVerticalVelocity, SetPlayerMovement and
 * Move in this order, with the jump rules between the first two. Move then settles x before y,
 * since the vertical rays start from the corrected x.
 */
#include "game/player/HeroMover.h"

#include <algorithm>
#include <cmath>

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace leapling {

namespace {
// The hero is kept this far inside the view's left edge when walking left (units).
constexpr float kViewEdgeMargin = 0.52f;
// A downward ray this short means the hero stands on what it hit (units).
constexpr float kStandingRayLength = 0.029f;

float FrameTime() { return lp::Time::deltaTime(); }
}  // namespace

void HeroMover::CalculateRaySpacing() {
  PlayerController& h = hero_;
  h.bounds = h.boxCol->bounds();
  h.bounds.Expand(-2 * PlayerController::skinWidth);
  h.horizontalRayCount = std::max(h.horizontalRayCount, 2);
  h.verticalRayCount = std::max(h.verticalRayCount, 2);
  h.horizontalRaySpacing = h.bounds.size().y / static_cast<float>(h.horizontalRayCount - 1);
  h.verticalRaySpacing = h.bounds.size().x / static_cast<float>(h.verticalRayCount - 1);
}

void HeroMover::UpdateRaycastOrigins() {
  PlayerController& h = hero_;
  h.bounds = h.boxCol->bounds();
  h.bounds.Expand(-2 * PlayerController::skinWidth);
  h.raycastOrigins.bottomLeft = h.bounds.min();
  h.raycastOrigins.bottomRight = {h.bounds.max().x, h.bounds.min().y};
  h.raycastOrigins.topLeft = {h.bounds.min().x, h.bounds.max().y};
  h.raycastOrigins.topRight = h.bounds.max();
}

// Takes the corners anew, since the hero may have moved since the last cast. The rays start one
// skin above the marker and are one skin longer, so they end exactly `CollisionRadius` below it.
// The first hit ends the loop.
void HeroMover::CheckGround() {
  PlayerController& h = hero_;
  UpdateRaycastOrigins();
  float feet = h.groundCheck->transform()->position().y + PlayerController::skinWidth;
  float reach = h.CollisionRadius + PlayerController::skinWidth;
  h.isGrounded = false;
  for (int i = 0; i < h.verticalRayCount && !h.isGrounded; ++i) {
    lp::Vector2 origin{h.raycastOrigins.bottomLeft.x + h.verticalRaySpacing * static_cast<float>(i), feet};
    h.isGrounded = static_cast<bool>(lp::Physics2D::Raycast(origin, {0, -1}, reach, h.WhatIsGround));
  }
}

// Gravity is added on the ground too, and VerticalCollisions takes it away again on contact. That
// steady downward pull keeps the floor rays running while the hero stands. With the default fields
// a 0.02 s frame adds -1 on land (limit -20) and -0.3 in water (limit -3).
void HeroMover::SetVerticalVelocity() {
  PlayerController& h = hero_;
  if (h.isInWater) {
    h.playerVelocity.y += h.gravity * FrameTime() * h.WaterGravityModifier;
    if (h.playerVelocity.y < h.maxFallSpeedWater) h.playerVelocity.y = h.maxFallSpeedWater;
  } else {
    h.playerVelocity.y += h.gravity * FrameTime();
    if (h.playerVelocity.y < h.maxFallSpeed) h.playerVelocity.y = h.maxFallSpeed;
  }
}

// With the default fields the cap is 4 while swimming and 4 * 0.5 = 2 while walking on the bottom.
// It depends on this frame's ground check.
float HeroMover::WaterSpeedCap() const {
  const PlayerController& h = hero_;
  return h.isGrounded ? h.maxSwimSpeedWater * h.WaterWalkSpeedModifier : h.maxSwimSpeedWater;
}

// Right wins when both flags are set. The scale's x sign also turns the hero's children and is
// what the shooting code reads as his direction.
void HeroMover::SetPlayerMovement() {
  PlayerController& h = hero_;
  if (h.isDying) return;
  float& vx = h.playerVelocity.x;
  if (h.isMoveRight) {
    h.lastMoveLeft = false;
    h.transform()->SetLocalScale(h.moveRightVector);
    // A start or a turn skips the slow range: at -8, pressing right gives 2 at once, and a 0.02 s
    // frame on land then makes it 2.24.
    if (vx <= h.initialMoveSpeed) vx = h.initialMoveSpeed;
    if (h.isInWater) {
      float cap = WaterSpeedCap();
      if (vx < cap) vx += h.accRate * FrameTime();
      if (vx > cap) vx = cap;
    } else if (vx < h.maxMoveSpeed) {
      vx = std::min(vx + h.accRate * FrameTime(), h.maxMoveSpeed);
    }
    h.SetAnimBool("isWalking", true);
  } else if (h.isMoveLeft) {
    h.lastMoveLeft = true;
    h.transform()->SetLocalScale(h.moveLeftVector);
    if (vx >= -h.initialMoveSpeed) vx = -h.initialMoveSpeed;
    // Close to the view's left edge no more speed is built up; the view's clamp after the updates
    // holds the hero there.
    if (h.transform()->position().x > h.leftViewportVector3.x + kViewEdgeMargin) {
      float cap = h.isInWater ? WaterSpeedCap() : h.maxMoveSpeed;
      if (vx > -cap) vx = std::max(vx - h.accRate * FrameTime(), -cap);
    }
    h.SetAnimBool("isWalking", true);
  } else {
    // The test comes before the stop below, so the walking animation ends one frame after the
    // speed does. Only speed in the direction last walked is cancelled; a push the other way is
    // left alone.
    if (vx == 0) h.SetAnimBool("isWalking", false);
    if ((h.lastMoveLeft && vx < 0) || (!h.lastMoveLeft && vx > 0)) vx = 0;
  }
}

// A component of exactly zero casts no rays. Without a vertical step `anyHit` and the jumping
// animation therefore keep their last values.
void HeroMover::Move() {
  PlayerController& h = hero_;
  UpdateRaycastOrigins();
  h.deltaPosition = lp::Vector3(h.playerVelocity * FrameTime());
  if (h.deltaPosition.x != 0) HorizontalCollisions();
  if (h.deltaPosition.y != 0) VerticalCollisions();
  h.transform()->Translate(h.deltaPosition);
}

// The reach comes from `rayLength`, which the caller must set first. `distance` is written only on
// a hit.
bool HeroMover::CastRay(lp::Vector2 origin, lp::Vector2 direction, lp::LayerMask mask, float* distance) {
  PlayerController& h = hero_;
  lp::RaycastHit2D result = lp::Physics2D::Raycast(origin, direction, h.rayLength, mask);
  h.hit = static_cast<bool>(result);
  if (h.hit) *distance = result.distance;
  return h.hit;
}

void HeroMover::HorizontalCollisions() {
  PlayerController& h = hero_;
  h.directionX = lp::Sign(h.deltaPosition.x);
  // The rays start one skin inside the body, so they need that much extra reach. For a step of
  // 0.16 they are 0.161 long; a wall at 0.051 cuts the step to 0.05, and the remaining rays reach
  // only 0.051, so a farther wall cannot lengthen the step again.
  h.rayLength = std::fabs(h.deltaPosition.x) + PlayerController::skinWidth;
  for (int i = 0; i < h.horizontalRayCount; ++i) {
    h.rayOrigin = h.directionX == -1 ? h.raycastOrigins.bottomLeft : h.raycastOrigins.bottomRight;
    h.rayOrigin.y += h.horizontalRaySpacing * static_cast<float>(i);
    float distance = 0;
    if (CastRay(h.rayOrigin, {h.directionX, 0}, h.collisionMask, &distance)) {
      h.deltaPosition.x = (distance - PlayerController::skinWidth) * h.directionX;
      h.rayLength = distance;
      h.playerVelocity.x = 0;
    }
  }
}

void HeroMover::VerticalCollisions() {
  PlayerController& h = hero_;
  h.directionY = lp::Sign(h.deltaPosition.y);
  h.anyHit = false;
  h.rayLength = std::fabs(h.deltaPosition.y) + PlayerController::skinWidth;
  lp::LayerMask mask = h.HurtInvincibleTimeLeft > 0 ? h.collisionMask : h.bottomCollisionMask;
  for (int i = 0; i < h.verticalRayCount; ++i) {
    h.rayOrigin = h.directionY == -1 ? h.raycastOrigins.bottomLeft : h.raycastOrigins.topLeft;
    // The sideways step is included, so floors and ceilings are tested where the hero will be, not
    // where he was.
    h.rayOrigin.x += h.verticalRaySpacing * static_cast<float>(i) + h.deltaPosition.x;
    float distance = 0;
    if (CastRay(h.rayOrigin, {0, h.directionY}, mask, &distance)) {
      h.anyHit = true;
      h.deltaPosition.y = (distance - PlayerController::skinWidth) * h.directionY;
      h.rayLength = distance;
      h.playerVelocity.y = 0;
    }
  }
  // `rayLength` now holds the nearest hit. A hero at rest is one skin (0.001) above the floor and
  // counts as standing; one who meets the floor 0.1 below keeps jumping this frame and stands in
  // the next, after the step has closed the gap.
  bool standing = h.rayLength <= kStandingRayLength && h.directionY != 1 && h.anyHit;
  h.SetAnimBool("isJumping", !(standing || (!h.isInWater && h.initialNoJumpTime > 0)));
}

}  // namespace leapling
