/*
 * Draws a string through a cached layout. Draw resolves the colours, asks Layout for the glyph
 * arrangement at the node's size and raster scale, and hands both to the painter. Style gathers
 * the fields that shape the layout; colours stay out of it, so a fade or tint does not call for a
 * new one.
 */
#include "platform/ui/Text.h"

#include "platform/render/Painter.h"
#include "platform/ui/UILayout.h"

namespace lp {

namespace {

const EnumNames kAlignments = {
    {"UpperLeft", static_cast<int>(TextAlignment::UpperLeft)},
    {"UpperCenter", static_cast<int>(TextAlignment::UpperCenter)},
    {"UpperRight", static_cast<int>(TextAlignment::UpperRight)},
    {"MiddleLeft", static_cast<int>(TextAlignment::MiddleLeft)},
    {"MiddleCenter", static_cast<int>(TextAlignment::MiddleCenter)},
    {"MiddleRight", static_cast<int>(TextAlignment::MiddleRight)},
    {"LowerLeft", static_cast<int>(TextAlignment::LowerLeft)},
    {"LowerCenter", static_cast<int>(TextAlignment::LowerCenter)},
    {"LowerRight", static_cast<int>(TextAlignment::LowerRight)},
};

const EnumNames kEffects = {{"None", static_cast<int>(TextEffect::None)},
                            {"Outline", static_cast<int>(TextEffect::Outline)},
                            {"Shadow", static_cast<int>(TextEffect::Shadow)}};

}  // namespace

void Text::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Enum("alignment", alignment, kAlignments);
  v.Field("wrap", wrap);
  v.Field("lineSpacing", lineSpacing);
  v.Enum("effect", effect, kEffects);
  v.Field("effectColor", effectColor);
  v.Field("effectDistance", effectDistance);
}

// A new field that affects the arrangement has to be copied here as well, or the layout is never
// told of it.
TextStyle Text::Style() const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize;
  s.alignment = alignment;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  s.effect = effect;
  s.effectDistance = effectDistance;
  return s;
}

// The returned reference is to the one cached layout, so a call with another box or scale changes
// what earlier callers hold.
const TextLayout& Text::Layout(Vector2 boxSize, float rasterScale) {
  layout_.Update(text, Style(), boxSize, rasterScale);
  return layout_;
}

void Text::Draw(Painter& painter, const UINode& node, Color tint) {
  Color fill = Resolve(node, tint);
  if (fill.a <= 0.f || text.empty() || fontSize <= 0.f) return;
  const TextLayout& layout = Layout(node.rect.size(), node.rasterScale);
  // The effect fades with the tint and the canvas groups, but not with the text's own alpha.
  Color shade{effectColor.r * tint.r, effectColor.g * tint.g, effectColor.b * tint.b,
              effectColor.a * tint.a * node.alpha};
  // The node's origin is its pivot, so the layout is shifted to start at the rectangle's lower
  // left corner.
  painter.DrawText(layout, node.localToScreen * Affine2::Translation(node.rect.min), {fill, shade});
}

}  // namespace lp
