#pragma once
// The answer of a ray or line cast: the nearest solid collider on the way, if any.
#include "platform/core/Math.h"

namespace lp {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null: nothing was hit
  Vector2 point{};                 // world point where the ray meets the collider
  Vector2 normal{};                // unit surface normal there, pointing back along the ray
  float distance = 0.f;            // world units from the origin to `point`
  float fraction = 0.f;            // distance / the cast's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace lp
