#include "platform/render/Painter.h"

#include <cmath>

namespace lp {

ScreenQuad ScreenQuad::FromAffine(const Affine2& m, Vector2 localMin, Vector2 localMax, Color color) {
  ScreenQuad q;
  q.center = m.Apply((localMin + localMax) * 0.5f);
  Vector2 axisX = m.ApplyVector({1.f, 0.f});
  Vector2 axisY = m.ApplyVector({0.f, 1.f});
  q.size = {(localMax.x - localMin.x) * axisX.Length(), (localMax.y - localMin.y) * axisY.Length()};
  // A y-up space lands on the y-down screen with a negative determinant; a positive
  // one means the space was mirrored, which is drawn as a flip of the picture.
  q.flipX = m.Determinant() > 0.f;
  if (q.flipX) axisX = -axisX;
  q.angle = std::atan2(axisX.y, axisX.x) * 180.f / kPi;
  q.color = color;
  return q;
}

}  // namespace lp
