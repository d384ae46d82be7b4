#pragma once
// What the world and interface passes draw with: sprites, filled rectangles and text
// on the screen (virtual pixels over the whole output, y down; see ScreenMetrics).
// The display implements it over its renderer; tests can record the calls.
#include "platform/core/Math.h"
#include "platform/render/Affine2.h"

namespace lp {

class TextLayout;

// A rectangle on the screen, turned about its centre.
struct ScreenQuad {
  Vector2 center;      // screen coordinates
  Vector2 size;        // virtual pixels, each >= 0
  float angle = 0.f;   // degrees clockwise as seen on the screen
  bool flipX = false;  // mirrored left to right before turning
  bool flipY = false;
  Color color;         // multiplies the picture; alpha in .a

  // The quad covering [localMin, localMax] of a space (y up) mapped by `localToScreen`.
  static ScreenQuad FromAffine(const Affine2& localToScreen, Vector2 localMin, Vector2 localMax, Color color);
};

// The part of a sprite to draw, as fractions of its width and height from its top left.
struct SpritePart {
  float left = 0.f, top = 0.f, right = 1.f, bottom = 1.f;
};

struct TextColors {
  Color fill;
  Color effect;  // the outline or the shadow, when the layout has one
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Precondition: `spriteId` came from SpriteCatalog::Find and is not kNoSprite.
  virtual void DrawSprite(int spriteId, const ScreenQuad& quad, const SpritePart& part = {}) = 0;
  virtual void FillQuad(const ScreenQuad& quad) = 0;
  // `localToScreen` maps the layout's space (its box, y up, see TextLayout) to the screen.
  virtual void DrawText(const TextLayout& layout, const Affine2& localToScreen, const TextColors& colors) = 0;
};

}  // namespace lp
