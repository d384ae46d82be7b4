#pragma once
// The hero's motion. The hero does not use the physics dynamics: each playing frame it
// builds a velocity (gravity, walking), turns it into a displacement, shortens that with
// ray casts against the level (sideways against `collisionMask`, up and down against
// `bottomCollisionMask`, or `collisionMask` while blinking) and sets its position.
//
// The ground check looks below the whole of the body's bottom, so a hero drawn standing
// on the edge of a ledge stands on it: `verticalRayCount` rays across the body's width,
// from the feet (the `groundCheck` marker's height) down by `CollisionRadius`, against
// `WhatIsGround`.
#include "platform/core/Math.h"

namespace leapling {

class PlayerController;

class HeroMover {
 public:
  explicit HeroMover(PlayerController& hero) : hero_(hero) {}

  // On creation and after every change of the collider's shape.
  void CalculateRaySpacing();
  void CheckGround();
  // Gravity, by the water's rules in water.
  void SetVerticalVelocity();
  // Walking by the input flags; nothing while dying.
  void SetPlayerMovement();
  // This frame's displacement, stopped by walls, floors and ceilings.
  void Move();

 private:
  void UpdateRaycastOrigins();
  void HorizontalCollisions();
  void VerticalCollisions();
  bool CastRay(lp::Vector2 origin, lp::Vector2 direction, lp::LayerMask mask, float* distance);
  float WaterSpeedCap() const;

  PlayerController& hero_;
};

}  // namespace leapling
