/*
 * Keeps the radius of a circle, announces changes through the base class and derives the world box
 * from the object's scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace lp {

void CircleCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  NotifyShapeChanged();
}

Bounds CircleCollider2D::bounds() const {
  const Transform* t = transform();
  Vector3 scale = t->lossyScale();
  // Signs are dropped and the larger factor wins: radius 0.5 under scale (2, -3) gives 1.5.
  float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return Bounds{t->TransformPoint(offset()), {r, r}};
}

}  // namespace lp
