/*
 * Gives derived graphics their common fields and the colour they draw with.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UILayout.h"

namespace lp {

void Graphic::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

// Alpha 0.8 with tint alpha 0.5 and node alpha 0.5 gives 0.2.
Color Graphic::Resolve(const UINode& node, Color tint) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * node.alpha};
}

}  // namespace lp
