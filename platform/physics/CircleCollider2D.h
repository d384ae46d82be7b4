#pragma once
// A circle collider of `radius` local units around `offset`. Under a non-uniform scale
// the circle stays round, with the larger of the two scale factors.
#include "platform/physics/Collider2D.h"

namespace lp {

class CircleCollider2D : public Collider2D {
  LP_COMPONENT(CircleCollider2D)

 public:
  void Reflect(FieldVisitor& v) override;

  float radius() const { return radius_; }
  void SetRadius(float radius);

  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace lp
