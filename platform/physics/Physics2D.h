#pragma once
// Queries on the current world's colliders. They see the world as it is now: objects
// moved, colliders enabled or resized by code since the last physics step are taken
// into account. Triggers and disabled colliders are never hit; a mask selects the layers
// of the colliders looked at (the collision matrix plays no part).
//
// A ray that starts inside a solid collider of the mask hits it at distance 0, at the
// origin, with the normal pointing against the ray. Colliders that the caller wants to
// see through (its own, say) are to be left out by the mask.
#include <limits>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace lp {

class Collider2D;

class Physics2D {
 public:
  static constexpr LayerMask kAllLayers{0xFFFFFFFFu};
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit along `direction` (any length; zero finds only a collider holding
  // the origin) within `distance` world units (capped at 1e6).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              LayerMask mask = kAllLayers);
  // The nearest hit on the segment from `start` to `end`.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = kAllLayers);
  // A solid collider of the mask overlapping the circle (radius in world units), or
  // null. With several, the one enabled first.
  static Collider2D* OverlapCircle(Vector2 centre, float radius, LayerMask mask = kAllLayers);
};

}  // namespace lp
