#pragma once
// The sprites of the catalog rasterised from their SVG for one renderer, packed into
// atlas textures. A sprite is rasterised the first time it is drawn.
//
// A GPU renderer stretches and mirrors for free: each sprite is rasterised once, at the
// output scale, and again larger only when it is drawn much larger than that (a big
// interface image, a scaled-up object), never smaller.
//
// SDL's software renderer (headless runs) copies a picture many times faster than it
// stretches, tints while stretching, or mirrors one, so in "exact" mode each sprite is
// rasterised at the size it is drawn at, mirrored as it is drawn: once per distinct
// size and mirroring, up to kMaxVariants; further sizes are stretched from the first.
// A tint that a picture keeps for kSteadyTintFrames requests in a row (an interface
// button at 70% alpha) is multiplied into a variant of its own, since a copy that SDL
// must tint as it goes is several times slower than a plain blended copy.
#include <SDL.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureAtlas.h"

namespace lp {

struct AtlasPicture {
  AtlasSlot slot;
  bool flipX = false;  // the picture is stored mirrored already
  bool flipY = false;
  bool tinted = false;  // the tint asked for is multiplied in already: draw it untinted
};

class SpriteAtlas {
 public:
  static constexpr int kMaxVariants = 8;
  static constexpr int kSteadyTintFrames = 3;

  explicit SpriteAtlas(SDL_Renderer* renderer);

  // The picture of `spriteId` for drawing over about `outputSize` output pixels,
  // mirrored as asked and tinted by `tint` (unless the picture says it is not); the
  // magenta placeholder for a missing or broken sprite.
  const AtlasPicture& Get(int spriteId, Vector2 outputSize, bool flipX = false, bool flipY = false,
                          Color tint = Color{});
  const AtlasSlot& White();
  // Output pixels per virtual pixel; a change drops every picture.
  void SetScale(float scale);
  // Exact sizes (the software renderer) also take smaller pages: SDL clears a software
  // texture when it makes one, and a large page would be cleared mostly for nothing.
  void SetExactSizes(bool exact);
  // How many SVG rasterisations have run.
  int rasterisedCount() const { return rasterisedCount_; }

 private:
  static constexpr uint32_t kUntinted = 0xFFFFFFFFu;
  struct Variant {
    AtlasPicture picture;
    int width = 0, height = 0;  // exact mode: the size asked for
    float pixelsPerUnit = 0.f;  // output pixels per SVG unit it was drawn at
    uint32_t tint = kUntinted;  // exact mode: the tint multiplied in, as ARGB
    // Untinted variants: the tint of the last requests and how many came in a row.
    uint32_t lastTint = kUntinted;
    int tintStreak = 0;
  };
  // Sprites larger than this many output pixels per side are stretched instead.
  static constexpr float kMaxRasterPixels = 2048.f;
  // Drawn up to this much larger than rasterised, a sprite is stretched rather than redrawn.
  static constexpr float kStretchTolerance = 1.5f;

  const AtlasPicture& GetScaled(int spriteId, Vector2 outputSize);
  const AtlasPicture& GetExact(int spriteId, Vector2 outputSize, bool flipX, bool flipY, Color tint);
  // The variant of `plain` with `tint` multiplied in, made once the tint is steady; null
  // while it is not, or when there is no room for it.
  const AtlasPicture* Tinted(int spriteId, size_t plain, uint32_t tint);
  // Makes and stores the variant; its index, or -1 when it cannot be drawn.
  int Make(int spriteId, int w, int h, bool flipX, bool flipY, uint32_t tint);
  // The SVG drawn `width` x `height` (its own shape when either is 0) at `pixelsPerUnit`;
  // null on failure, which marks the sprite broken when `firstTime`.
  SDL_Surface* Rasterise(int spriteId, float pixelsPerUnit, int width, int height, bool firstTime);
  const AtlasPicture& Placeholder();

  SDL_Renderer* renderer_;
  TextureAtlas atlas_;
  std::vector<std::vector<Variant>> variants_;  // by sprite id
  AtlasPicture placeholder_;
  AtlasSlot white_;
  float scale_ = 1.f;
  bool exactSizes_ = false;
  int rasterisedCount_ = 0;
};

}  // namespace lp
