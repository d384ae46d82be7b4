/*
 * Paints an element as a sprite or, when the name resolves to none, as a flat quad, both carried
 * to the screen by the node's transform.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/UILayout.h"

namespace lp {

void Image::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  v.Field("sprite", sprite);
  v.Field("preserveAspect", preserveAspect);
}

// A named sprite is ruled out whatever its colour, since its pixels may be transparent.
bool Image::PaintsOpaquely(const UINode& node, Color tint) const {
  return sprite.name.empty() && Resolve(node, tint).a >= 1.f;
}

void Image::Draw(Painter& painter, const UINode& node, Color tint) {
  Color c = Resolve(node, tint);
  if (c.a <= 0.f) return;
  int id = handle_.Resolve(sprite.name);
  if (id == SpriteCatalog::kNoSprite) {
    painter.FillQuad(ScreenQuad::FromAffine(node.localToScreen, node.rect.min, node.rect.max, c));
    return;
  }
  UIRect area = node.rect;
  Vector2 own = SpriteCatalog::Instance().Info(id).pixelSize;
  if (preserveAspect && own.x > 0.f && own.y > 0.f) {
    Vector2 size = area.size();
    // The smaller ratio keeps both sides inside: a 50x50 sprite in a 200x100 area gets min(4, 2) =
    // 2, so it is drawn 100x100 about the area's centre.
    float fit = std::min(size.x / own.x, size.y / own.y);
    Vector2 center = (area.min + area.max) * 0.5f;
    Vector2 half = own * (fit * 0.5f);
    area = {center - half, center + half};
  }
  painter.DrawSprite(id, ScreenQuad::FromAffine(node.localToScreen, area.min, area.max, c));
}

}  // namespace lp
