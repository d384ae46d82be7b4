#pragma once
// Where an interface element sits in its parent's rectangle, in canvas pixels, y up.
// The anchors are fractions of the parent's rectangle (0, 0 its bottom left, 1, 1 its
// top right); the element's size is the anchors' span plus sizeDelta; its pivot (a
// fraction of its own rectangle) sits anchoredPosition away from the anchor point
// (the anchors' rectangle at the pivot's fractions). The object's Transform adds its
// rotation and scale about the pivot; its position is not used.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

struct UIRect {
  Vector2 min, max;
  Vector2 size() const { return max - min; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
  LP_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.f, 0.f};  // canvas pixels, y up
  Vector2 sizeDelta{100.f, 100.f};     // canvas pixels

  void Reflect(FieldVisitor& v) override;

  // The element's rectangle in its own space (origin at the pivot) inside a parent
  // rectangle `parent`, and where its pivot lands in the parent's space.
  UIRect RectIn(const UIRect& parent) const;
  Vector2 PivotIn(const UIRect& parent) const;

  // The rectangle found by the last layout, in its own space (origin at the pivot).
  const UIRect& rect() const { return rect_; }
  void SetLaidOutRect(const UIRect& r) { rect_ = r; }

 private:
  UIRect rect_{{-50.f, -50.f}, {50.f, 50.f}};
};

}  // namespace lp
