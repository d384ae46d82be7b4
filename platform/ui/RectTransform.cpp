/*
 * Computes an element's size and pivot position from its parent's rectangle, without storing
 * either.
 */
#include "platform/ui/RectTransform.h"

namespace lp {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition);
  v.Field("sizeDelta", sizeDelta);
}

// With a parent 800 wide, anchors 0 and 1, sizeDelta -20 and pivot 0.5, the width is 780 and x
// runs from -390 to 390.
UIRect RectTransform::RectIn(const UIRect& parent) const {
  Vector2 span = Mul(anchorMax - anchorMin, parent.size());
  Vector2 size = span + sizeDelta;
  return {-Mul(pivot, size), Mul(Vector2{1.f, 1.f} - pivot, size)};
}

// In that example, with parent.min.x at 0, the pivot lands at 400 plus anchoredPosition.x.
Vector2 RectTransform::PivotIn(const UIRect& parent) const {
  Vector2 boxMin = parent.min + Mul(anchorMin, parent.size());
  Vector2 boxMax = parent.min + Mul(anchorMax, parent.size());
  return boxMin + Mul(boxMax - boxMin, pivot) + anchoredPosition;
}

}  // namespace lp
