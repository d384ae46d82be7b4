/*
 * Forwards each query to the physics system of the current world and keeps no state of its own. A
 * current world must exist, since the pointer is used without a check.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace lp {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return World::Current()->System<PhysicsWorld>().Raycast(origin, direction, distance, mask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
  return World::Current()->System<PhysicsWorld>().Linecast(start, end, mask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, LayerMask mask) {
  return World::Current()->System<PhysicsWorld>().OverlapCircle(centre, radius, mask);
}

}  // namespace lp
