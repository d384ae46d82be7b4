#pragma once
// The sprites of the catalog rasterised from their SVG for one renderer, packed into
// atlas textures. A sprite is rasterised the first time it is drawn, at the output
// scale; it is rasterised again, larger, only when it is drawn much larger than that
// (a big interface image, a scaled-up object), never smaller, so each sprite is drawn
// from SVG a few times at most.
#include <SDL.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureAtlas.h"

namespace lp {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(SDL_Renderer* renderer);

  // The picture of `spriteId` for drawing over about `outputSize` output pixels; the
  // magenta placeholder for a missing or broken sprite.
  const AtlasSlot& Get(int spriteId, Vector2 outputSize);
  const AtlasSlot& White();
  // Output pixels per virtual pixel; a change drops every picture.
  void SetScale(float scale);
  // How many SVG rasterisations have run.
  int rasterisedCount() const { return rasterisedCount_; }

 private:
  struct Entry {
    AtlasSlot slot;
    float pixelsPerUnit = 0.f;  // output pixels per SVG unit it was drawn at; 0: not yet
  };
  // Sprites larger than this many output pixels per side are stretched instead.
  static constexpr float kMaxRasterPixels = 2048.f;
  // Drawn up to this much larger than rasterised, a sprite is stretched rather than redrawn.
  static constexpr float kStretchTolerance = 1.5f;
  // A failure marks the sprite broken only when `firstTime`: a larger copy failing keeps the old one.
  bool Rasterise(int spriteId, float pixelsPerUnit, bool firstTime, Entry& entry);
  const AtlasSlot& Placeholder();

  SDL_Renderer* renderer_;
  TextureAtlas atlas_;
  std::vector<Entry> entries_;
  AtlasSlot placeholder_;
  AtlasSlot white_;
  float scale_ = 1.f;
  int rasterisedCount_ = 0;
};

}  // namespace lp
