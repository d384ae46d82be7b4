#pragma once
// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): how an interface element's own
// space (y up) lands on the screen (virtual pixels, y down) through its parents.
#include "platform/core/Math.h"

namespace lp {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise in a y-up space.
  static Affine2 Rotation(float degrees);

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map of a direction: the linear part only.
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // The inverse map; the identity when this one is degenerate (a zero scale).
  Affine2 Inverse() const;
  // This map after `inner`: (*this)(inner(p)).
  Affine2 operator*(const Affine2& inner) const;
};

}  // namespace lp
