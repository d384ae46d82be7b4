/*
 * Builds, inverts and composes 2D affine maps held as a linear part and a translation.
 */
#include "platform/render/Affine2.h"

#include <cmath>

namespace lp {

Affine2 Affine2::Rotation(float degrees) {
  float r = degrees * kPi / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is the old one sent through the inverted linear part and negated, so scale 2
  // with tx = 6 inverts to scale 0.5 with tx = -3.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

}  // namespace lp
