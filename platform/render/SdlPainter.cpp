#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SurfaceFill.h"
#include "platform/render/TextLayout.h"

namespace lp {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, GlyphCache& glyphs, float scale,
                       SDL_Surface* target)
    : renderer_(renderer), target_(target), atlas_(atlas), glyphs_(glyphs), scale_(scale) {}

void SdlPainter::Copy(const AtlasSlot& slot, const SDL_Rect& source, const ScreenQuad& quad) {
  if (!slot.texture || quad.color.a <= 0.f || quad.size.x <= 0.f || quad.size.y <= 0.f) return;
  SDL_FRect target{(quad.center.x - quad.size.x * 0.5f) * scale_, (quad.center.y - quad.size.y * 0.5f) * scale_,
                   quad.size.x * scale_, quad.size.y * scale_};
  bool straight = quad.angle == 0.f && !quad.flipX && !quad.flipY;
  if (straight) {
    // Whole output pixels keep upright pictures crisp, and the software renderer copies
    // a picture of the same size as its target far faster than it stretches one.
    target.x = std::round(target.x);
    target.y = std::round(target.y);
    target.w = std::round(target.w);
    target.h = std::round(target.h);
  }
  SDL_SetTextureColorMod(slot.texture, Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b));
  SDL_SetTextureAlphaMod(slot.texture, Channel(quad.color.a));
  // Skipping the blend for opaque pictures (a sky, a ground fill) makes them copies.
  bool blend = !slot.opaque || quad.color.a < 1.f || !straight;
  SDL_SetTextureBlendMode(slot.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (straight && !slot.pieces.empty() && target.w == source.w && target.h == source.h) {
    CopyPieces(slot, source, target, quad.color.a >= 1.f);
    return;
  }
  if (straight) {
    SDL_RenderCopyF(renderer_, slot.texture, &source, &target);
    return;
  }
  int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, slot.texture, &source, &target, quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::CopyPieces(const AtlasSlot& slot, const SDL_Rect& source, const SDL_FRect& target, bool solid) {
  // At its own size, each piece lands where it is in the source: empty parts are never
  // touched, opaque ones are copied without blending.
  for (const AtlasPiece& piece : slot.pieces) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&piece.rect, &source, &part)) continue;
    SDL_FRect to{target.x + static_cast<float>(part.x - source.x), target.y + static_cast<float>(part.y - source.y),
                 static_cast<float>(part.w), static_cast<float>(part.h)};
    SDL_SetTextureBlendMode(slot.texture, piece.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, slot.texture, &part, &to);
  }
}

void SdlPainter::DrawSprite(int spriteId, const ScreenQuad& quad, const SpritePart& part) {
  // The atlas picks the raster size from the whole sprite's size on screen.
  float partW = std::max(part.right - part.left, 1e-3f), partH = std::max(part.bottom - part.top, 1e-3f);
  const AtlasPicture& picture = atlas_.Get(spriteId, {quad.size.x * scale_ / partW, quad.size.y * scale_ / partH},
                                          quad.flipX, quad.flipY, quad.color);
  const AtlasSlot& slot = picture.slot;
  // The part asked for, in pixels of the whole stored picture (mirrored when it is stored so).
  float w = static_cast<float>(slot.fullWidth), h = static_cast<float>(slot.fullHeight);
  float x0 = (picture.flipX ? 1.f - part.right : part.left) * w, x1 = x0 + partW * w;
  float y0 = (picture.flipY ? 1.f - part.bottom : part.top) * h, y1 = y0 + partH * h;
  // Only the stored part has pixels; the cut-off transparent edges draw nothing.
  float cx0 = std::max(x0, static_cast<float>(slot.trim.x)), cx1 = std::min(x1, static_cast<float>(slot.trim.x + slot.rect.w));
  float cy0 = std::max(y0, static_cast<float>(slot.trim.y)), cy1 = std::min(y1, static_cast<float>(slot.trim.y + slot.rect.h));
  ++counts_.sprites;
  if (cx1 <= cx0 || cy1 <= cy0) return;
  ScreenQuad drawn = quad;
  drawn.flipX = quad.flipX != picture.flipX;
  drawn.flipY = quad.flipY != picture.flipY;
  if (picture.tinted) drawn.color = Color{};
  drawn = SubQuad(drawn, (cx0 - x0) / (x1 - x0), (cy0 - y0) / (y1 - y0), (cx1 - x0) / (x1 - x0), (cy1 - y0) / (y1 - y0));
  SDL_Rect source{slot.rect.x + static_cast<int>(std::lround(cx0)) - slot.trim.x,
                  slot.rect.y + static_cast<int>(std::lround(cy0)) - slot.trim.y,
                  std::max(1, static_cast<int>(std::lround(cx1 - cx0))), std::max(1, static_cast<int>(std::lround(cy1 - cy0)))};
  Copy(slot, source, drawn);
}

ScreenQuad SdlPainter::SubQuad(const ScreenQuad& q, float left, float top, float right, float bottom) {
  // The renderer mirrors the source into the target: a piece on the source's left lands on the right.
  if (q.flipX) std::tie(left, right) = std::pair(1.f - right, 1.f - left);
  if (q.flipY) std::tie(top, bottom) = std::pair(1.f - bottom, 1.f - top);
  Vector2 offset{((left + right) * 0.5f - 0.5f) * q.size.x, ((top + bottom) * 0.5f - 0.5f) * q.size.y};
  float r = q.angle * kPi / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  ScreenQuad out = q;
  // Screen y points down, so this turns clockwise for a positive angle, as the renderer does.
  out.center = q.center + Vector2{offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
  out.size = {q.size.x * (right - left), q.size.y * (bottom - top)};
  return out;
}

void SdlPainter::FillQuad(const ScreenQuad& quad) {
  if (quad.color.a <= 0.f) return;
  if (quad.angle != 0.f) {
    const AtlasSlot& white = atlas_.White();
    Copy(white, white.rect, quad);
    return;
  }
  // Filling is much faster than stretching a white picture, above all in software.
  SDL_FRect target{std::round((quad.center.x - quad.size.x * 0.5f) * scale_),
                   std::round((quad.center.y - quad.size.y * 0.5f) * scale_), std::round(quad.size.x * scale_),
                   std::round(quad.size.y * scale_)};
  Uint8 alpha = Channel(quad.color.a);
  if (target_ && alpha < 255) {
    BlendIntoTarget(target, static_cast<Uint32>(alpha) << 24 | static_cast<Uint32>(Channel(quad.color.r)) << 16 |
                                static_cast<Uint32>(Channel(quad.color.g)) << 8 | Channel(quad.color.b));
    return;
  }
  SDL_SetRenderDrawColor(renderer_, Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b), alpha);
  // An opaque fill is a plain fill, which the software renderer does many times faster.
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(renderer_, &target);
}

void SdlPainter::BlendIntoTarget(const SDL_FRect& area, Uint32 argb) {
  SDL_RenderFlush(renderer_);
  SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&rect, &clip, &rect)) return;
  }
  SurfaceFill::Blend(target_, rect, argb);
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
    Copy(picture.slot, picture.slot.rect, ScreenQuad::FromAffine(localToScreen, {left, top - size.y}, {left + size.x, top}, color));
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
