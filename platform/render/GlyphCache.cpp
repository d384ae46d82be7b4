#include "platform/render/GlyphCache.h"

#include <algorithm>

#include "platform/render/FontLibrary.h"

namespace lp {

namespace {
constexpr int kPageSize = 1024;
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer) : atlas_(renderer, kPageSize) {}

void GlyphCache::Clear() {
  glyphs_.clear();
  atlas_.Clear();
}

const GlyphPicture& GlyphCache::Get(int fontId, uint32_t codepoint) {
  uint64_t key = (static_cast<uint64_t>(fontId) << 32) | codepoint;
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(fontId, codepoint)).first;
  return it->second;
}

GlyphPicture GlyphCache::Rasterise(int fontId, uint32_t codepoint) {
  FontLibrary& fonts = FontLibrary::Instance();
  TTF_Font* font = fonts.Font(fontId);
  ++rasterisedCount_;
  GlyphPicture glyph;
  int minx = 0, maxx, miny, maxy, advance;
  TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
  // SDL_ttf starts a picture at the pen, or further left for a glyph that reaches back,
  // and an outline grows it by the outline width on every side.
  int outline = fonts.Outline(fontId);
  glyph.offsetX = std::min(minx, 0) - outline;
  glyph.offsetY = -outline;
  SDL_Surface* picture = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (picture) {
    glyph.slot = atlas_.Add(picture);
    SDL_FreeSurface(picture);
    glyph.offsetX += glyph.slot.trim.x;
    glyph.offsetY += glyph.slot.trim.y;
  }
  return glyph;
}

}  // namespace lp
