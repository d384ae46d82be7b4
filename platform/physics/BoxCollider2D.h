#pragma once
// A box collider: `size` in the object's local units, centred on `offset`, scaled and
// turned with its object.
#include "platform/physics/Collider2D.h"

namespace lp {

class BoxCollider2D : public Collider2D {
  LP_COMPONENT(BoxCollider2D)

 public:
  void Reflect(FieldVisitor& v) override;

  // Width and height in local units; negative values count as their size.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  Bounds bounds() const override;

 private:
  Vector2 size_{1.f, 1.f};
};

}  // namespace lp
