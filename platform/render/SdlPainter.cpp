#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextLayout.h"

namespace lp {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, GlyphCache& glyphs, float scale)
    : renderer_(renderer), atlas_(atlas), glyphs_(glyphs), scale_(scale) {}

void SdlPainter::Copy(const AtlasSlot& slot, const SDL_Rect& source, const ScreenQuad& quad, bool snap) {
  if (!slot.texture || quad.color.a <= 0.f || quad.size.x <= 0.f || quad.size.y <= 0.f) return;
  SDL_FRect target{(quad.center.x - quad.size.x * 0.5f) * scale_, (quad.center.y - quad.size.y * 0.5f) * scale_,
                   quad.size.x * scale_, quad.size.y * scale_};
  bool straight = quad.angle == 0.f && !quad.flipX && !quad.flipY;
  if (snap && straight) {
    target.x = std::round(target.x);
    target.y = std::round(target.y);
  }
  SDL_SetTextureColorMod(slot.texture, Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b));
  SDL_SetTextureAlphaMod(slot.texture, Channel(quad.color.a));
  if (straight) {
    SDL_RenderCopyF(renderer_, slot.texture, &source, &target);
    return;
  }
  int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, slot.texture, &source, &target, quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::DrawSprite(int spriteId, const ScreenQuad& quad, const SpritePart& part) {
  // The atlas picks the raster size from the whole sprite's size on screen.
  float partW = std::max(part.right - part.left, 1e-3f), partH = std::max(part.bottom - part.top, 1e-3f);
  const AtlasSlot& slot = atlas_.Get(spriteId, {quad.size.x * scale_ / partW, quad.size.y * scale_ / partH});
  SDL_Rect source{slot.rect.x + static_cast<int>(std::lround(part.left * static_cast<float>(slot.rect.w))),
                  slot.rect.y + static_cast<int>(std::lround(part.top * static_cast<float>(slot.rect.h))),
                  std::max(1, static_cast<int>(std::lround(partW * static_cast<float>(slot.rect.w)))),
                  std::max(1, static_cast<int>(std::lround(partH * static_cast<float>(slot.rect.h))))};
  Copy(slot, source, quad, false);
  ++counts_.sprites;
}

void SdlPainter::FillQuad(const ScreenQuad& quad) {
  const AtlasSlot& white = atlas_.White();
  Copy(white, white.rect, quad, false);
}

void SdlPainter::DrawGlyphs(const TextLayout& layout, int fontId, const Affine2& localToScreen, Vector2 offset,
                            Color color) {
  float rs = layout.rasterScale();
  for (const PlacedGlyph& g : layout.glyphs()) {
    const GlyphPicture& picture = glyphs_.Get(fontId, g.codepoint);
    if (!picture.slot.texture) continue;
    float left = g.penX + static_cast<float>(picture.offsetX) / rs + offset.x;
    float top = g.lineTop - static_cast<float>(picture.offsetY) / rs + offset.y;
    Vector2 size{static_cast<float>(picture.slot.rect.w) / rs, static_cast<float>(picture.slot.rect.h) / rs};
    Copy(picture.slot, picture.slot.rect, ScreenQuad::FromAffine(localToScreen, {left, top - size.y}, {left + size.x, top}, color),
         true);
    ++counts_.glyphs;
  }
}

void SdlPainter::DrawText(const TextLayout& layout, const Affine2& localToScreen, const TextColors& colors) {
  if (layout.fillFont() == FontLibrary::kNoFont) return;
  if (layout.effect() == TextEffect::Outline && layout.effectFont() != FontLibrary::kNoFont)
    DrawGlyphs(layout, layout.effectFont(), localToScreen, {}, colors.effect);
  else if (layout.effect() == TextEffect::Shadow)
    DrawGlyphs(layout, layout.fillFont(), localToScreen, layout.effectDistance(), colors.effect);
  DrawGlyphs(layout, layout.fillFont(), localToScreen, {}, colors.fill);
}

}  // namespace lp
