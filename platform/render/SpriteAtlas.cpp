#include "platform/render/SpriteAtlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteCatalog.h"

namespace lp {

namespace {

constexpr int kPageSize = 2048;

SDL_Surface* SolidSurface(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, argb);
  return s;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer, kPageSize) {}

void SpriteAtlas::SetScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  entries_.clear();
  atlas_.Clear();
  placeholder_ = {};
  white_ = {};
}

const AtlasSlot& SpriteAtlas::White() {
  if (!white_.texture) {
    SDL_Surface* s = SolidSurface(4, 4, 0xFFFFFFFFu);
    white_ = atlas_.Add(s);
    SDL_FreeSurface(s);
    // Sample the middle only, so that filtering never reaches the transparent padding.
    white_.rect = {white_.rect.x + 1, white_.rect.y + 1, 2, 2};
  }
  return white_;
}

const AtlasSlot& SpriteAtlas::Placeholder() {
  if (!placeholder_.texture) {
    // Magenta with a dark frame: impossible to mistake for art.
    SDL_Surface* s = SolidSurface(32, 32, 0xFF202020u);
    SDL_Rect inner{3, 3, 26, 26};
    if (s) SDL_FillRect(s, &inner, 0xFFFF00FFu);
    placeholder_ = atlas_.Add(s);
    SDL_FreeSurface(s);
  }
  return placeholder_;
}

bool SpriteAtlas::Rasterise(int spriteId, float pixelsPerUnit, bool firstTime, Entry& entry) {
  SpriteCatalog& catalog = SpriteCatalog::Instance();
  const SpriteInfo& info = catalog.Info(spriteId);
  Vector2 units = info.pixelSize;
  float largest = std::max(units.x, units.y);
  pixelsPerUnit = std::min(pixelsPerUnit, kMaxRasterPixels / largest);
  int w = std::max(1, static_cast<int>(std::ceil(units.x * pixelsPerUnit)));
  int h = std::max(1, static_cast<int>(std::ceil(units.y * pixelsPerUnit)));
  SDL_RWops* source = SDL_RWFromConstMem(info.svgText.data(), static_cast<int>(info.svgText.size()));
  SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
  if (source) SDL_RWclose(source);
  ++rasterisedCount_;
  if (!picture) {
    if (firstTime) catalog.MarkBroken(spriteId, IMG_GetError());
    return false;
  }
  AtlasSlot slot = atlas_.Add(picture);
  SDL_FreeSurface(picture);
  if (!slot.texture) {
    if (firstTime) catalog.MarkBroken(spriteId, SDL_GetError());
    return false;
  }
  entry.slot = slot;
  entry.pixelsPerUnit = pixelsPerUnit;
  return true;
}

const AtlasSlot& SpriteAtlas::Get(int spriteId, Vector2 outputSize) {
  const SpriteInfo& info = SpriteCatalog::Instance().Info(spriteId);
  if (info.missing) return Placeholder();
  if (static_cast<size_t>(spriteId) >= entries_.size()) entries_.resize(static_cast<size_t>(spriteId) + 1);
  Entry& entry = entries_[static_cast<size_t>(spriteId)];
  float wanted = std::max(outputSize.x / info.pixelSize.x, outputSize.y / info.pixelSize.y);
  if (entry.pixelsPerUnit == 0.f) {
    if (!Rasterise(spriteId, std::max(scale_, wanted), true, entry)) return Placeholder();
  } else if (wanted > entry.pixelsPerUnit * kStretchTolerance &&
             entry.pixelsPerUnit * std::max(info.pixelSize.x, info.pixelSize.y) < kMaxRasterPixels) {
    Entry larger;
    if (Rasterise(spriteId, wanted, false, larger)) entry = larger;
  }
  return entry.slot;
}

}  // namespace lp
