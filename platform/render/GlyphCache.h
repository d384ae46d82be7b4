#pragma once
// Glyph pictures for one renderer: each glyph of each font, size and outline is
// rasterised once, white, into atlas textures, and tinted when drawn.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/render/TextureAtlas.h"

namespace lp {

struct GlyphPicture {
  AtlasSlot slot;   // empty for a glyph with no pixels
  int offsetX = 0;  // from the pen position to the picture's left edge, output pixels
  int offsetY = 0;  // from the line's top to the picture's top edge, output pixels (down)
};

class GlyphCache {
 public:
  explicit GlyphCache(SDL_Renderer* renderer);

  // Precondition: `fontId` is a FontLibrary id other than kNoFont.
  const GlyphPicture& Get(int fontId, uint32_t codepoint);
  void Clear();
  // How many glyphs have been rasterised.
  int rasterisedCount() const { return rasterisedCount_; }

 private:
  GlyphPicture Rasterise(int fontId, uint32_t codepoint);

  TextureAtlas atlas_;
  std::unordered_map<uint64_t, GlyphPicture> glyphs_;
  int rasterisedCount_ = 0;
};

}  // namespace lp
