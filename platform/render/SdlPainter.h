#pragma once
// The Painter of the display: draws quads and text with an SDL renderer from the
// sprite atlas and the glyph cache, mapping screen coordinates to output pixels.
#include <SDL.h>

#include "platform/render/Painter.h"

namespace lp {

class GlyphCache;
class SpriteAtlas;
struct AtlasSlot;

struct DrawCounts {
  int sprites = 0;
  int glyphs = 0;
};

class SdlPainter : public Painter {
 public:
  // `scale` is output pixels per virtual pixel. `target`, when given, is the surface a
  // software `renderer` draws into: translucent fills are blended into it directly.
  SdlPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, GlyphCache& glyphs, float scale,
             SDL_Surface* target = nullptr);

  void DrawSprite(int spriteId, const ScreenQuad& quad, const SpritePart& part = {}) override;
  void FillQuad(const ScreenQuad& quad) override;
  void DrawText(const TextLayout& layout, const Affine2& localToScreen, const TextColors& colors) override;

  const DrawCounts& counts() const { return counts_; }

 private:
  void Copy(const AtlasSlot& slot, const SDL_Rect& source, const ScreenQuad& quad);
  // A straight copy at the picture's own size, piece by piece; `solid`: at full alpha.
  void CopyPieces(const AtlasSlot& slot, const SDL_Rect& source, const SDL_FRect& target, bool solid);
  // The piece of `quad` between the fractions left..right and top..bottom of its picture.
  static ScreenQuad SubQuad(const ScreenQuad& quad, float left, float top, float right, float bottom);
  void DrawGlyphs(const TextLayout& layout, int fontId, const Affine2& localToScreen, Vector2 offset, Color color);

  // Blends a translucent fill straight into target_, after what is queued before it.
  void BlendIntoTarget(const SDL_FRect& area, Uint32 argb);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  SpriteAtlas& atlas_;
  GlyphCache& glyphs_;
  float scale_;
  DrawCounts counts_;
};

}  // namespace lp
