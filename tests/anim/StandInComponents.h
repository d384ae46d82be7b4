#pragma once
// Stand-ins for the drawing and interface components that clips key, with the same class
// and field names, so that the animation tests and benchmark need neither module.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace animtest {

// Draws in the world, a unit square at its object.
class SpriteRenderer : public lp::Component {
  LP_COMPONENT(SpriteRenderer)
 public:
  lp::SpriteRef sprite;
  lp::Color color;
  void Reflect(lp::FieldVisitor& v) override {
    Component::Reflect(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
  }
  std::optional<lp::Bounds> WorldPictureBounds() const override {
    return lp::Bounds{transform()->position().xy(), {0.5f, 0.5f}};
  }
};

class CanvasGroup : public lp::Component {
  LP_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  void Reflect(lp::FieldVisitor& v) override {
    Component::Reflect(v);
    v.Field("alpha", alpha);
  }
};

class RectTransform : public lp::Component {
  LP_COMPONENT(RectTransform)
 public:
  lp::Vector2 anchoredPosition{5, 7};
  void Reflect(lp::FieldVisitor& v) override {
    Component::Reflect(v);
    v.Field("anchoredPosition", anchoredPosition);
  }
};

}  // namespace animtest
