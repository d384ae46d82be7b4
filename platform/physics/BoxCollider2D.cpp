/*
 * Keeps the local size of a box and works out its world box on demand from the object's transform.
 * A real size change is announced through the base class.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace lp {

void BoxCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("size", size_);
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (size_ == size) return;
  size_ = size;
  NotifyShapeChanged();
}

Bounds BoxCollider2D::bounds() const {
  const Transform* t = transform();
  Vector3 scale = t->lossyScale();
  Vector2 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
  float degrees = t->rotation();
  float c = 1.f, s = 0.f;
  if (degrees != 0.f) {
    // With absolute cosine and sine the half extents cover the turned box: half sizes 2 and 1 at
    // 90 degrees become 1 and 2.
    c = std::fabs(std::cos(degrees * kPi / 180.f));
    s = std::fabs(std::sin(degrees * kPi / 180.f));
  }
  return Bounds{t->TransformPoint(offset()), {c * half.x + s * half.y, s * half.x + c * half.y}};
}

}  // namespace lp
