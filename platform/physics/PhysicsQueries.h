#pragma once
// Internal to the physics layer (includes Box2D): ray casts and overlap tests on a
// Box2D world whose fixtures carry ColliderRecords. Physics2D.h gives the rules.
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RaycastHit2D.h"

namespace lp {

class PhysicsQueries {
 public:
  static RaycastHit2D Raycast(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                              LayerMask mask);
  static Collider2D* OverlapCircle(const b2World& world, Vector2 centre, float radius, LayerMask mask);

  // Whether queries with `mask` look at this fixture: solid and on a layer of the mask.
  static bool Sees(const b2Fixture* fixture, LayerMask mask);
};

}  // namespace lp
