#pragma once
// A text label inside its element's rectangle: a font from assets/fonts, a size in
// canvas pixels, an alignment in the rectangle, and an outline or a shadow that keeps
// it readable over the level. The layout is cached and rebuilt only when the string,
// the style, the rectangle or the output scale changes.
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace lp {

class Text : public Graphic {
  LP_COMPONENT(Text)

 public:
  Text() { raycastTarget = false; }  // labels let pointers through unless asked otherwise

  std::string text;  // UTF-8; "\n" breaks a line
  std::string font = "Comfortaa-Bold";
  float fontSize = 32.f;  // canvas pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.f;
  TextEffect effect = TextEffect::None;
  Color effectColor{0.f, 0.f, 0.f, 0.6f};
  Vector2 effectDistance{2.f, -2.f};  // canvas pixels: the outline width (x), or the shadow's offset (y up)

  void Reflect(FieldVisitor& v) override;
  void Draw(Painter& painter, const UINode& node, Color tint) override;

  TextStyle Style() const;
  // The layout for a box of `boxSize` canvas pixels at `rasterScale` output pixels per
  // canvas pixel, rebuilt only when something changed.
  const TextLayout& Layout(Vector2 boxSize, float rasterScale);

 private:
  TextLayout layout_;
};

}  // namespace lp
