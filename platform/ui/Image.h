#pragma once
// A sprite stretched over its element's rectangle, or a plain rectangle of `color`
// when it has no sprite.
#include "platform/render/SpriteHandle.h"
#include "platform/ui/Graphic.h"

namespace lp {

class Image : public Graphic {
  LP_COMPONENT(Image)

 public:
  SpriteRef sprite;             // a file stem below assets/sprites; empty: a filled rectangle
  bool preserveAspect = false;  // fit the sprite inside the rectangle instead of stretching it

  void Reflect(FieldVisitor& v) override;
  void Draw(Painter& painter, const UINode& node, Color tint) override;
  // A plain rectangle (no sprite) of an opaque colour.
  bool PaintsOpaquely(const UINode& node, Color tint) const override;

 private:
  SpriteHandle handle_;
};

}  // namespace lp
