/*
 * Turns sprite ids into pictures packed in atlas textures, rasterising on demand and remembering
 * the results per sprite in variants_. Get chooses between two policies: GetScaled keeps one
 * picture per sprite and replaces it when it must be stretched too far, while GetExact keeps one
 * per size, mirroring and steady tint. Both go through Rasterise, which prefers the prebuilt
 * raster file and otherwise draws the SVG. Each picture records the flips and tint already in its
 * pixels, so that the painter applies only the rest.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/RasterFile.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SvgRaster.h"

namespace lp {

namespace {

constexpr int kPageSize = 2048;

SDL_Surface* SolidSurface(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, argb);
  return s;
}

// Mirrors an ARGB8888 surface in place.
void Mirror(SDL_Surface* s, bool flipX, bool flipY) {
  // The pitch is in bytes and may exceed the row's pixels, so the offset is taken before the cast
  // to Uint32.
  auto row = [s](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
  if (flipX)
    for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
  // Half the rows are enough: with 5, row 0 swaps with 4 and 1 with 3, and row 2 stays.
  if (flipY)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

// A copy of `picture` stretched to exactly `width` x `height`, smoothly.
SDL_Surface* Stretched(SDL_Surface* picture, int width, int height) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_SoftStretchLinear(picture, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer, kPageSize) {}

void SpriteAtlas::SetScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Slots in variants_, placeholder_ and white_ refer to atlas_ textures, so all are dropped
  // together with its contents; one left behind would point at a cleared page. They are made again
  // on the next request.
  variants_.clear();
  atlas_.Clear();
  placeholder_ = {};
  white_ = {};
}

void SpriteAtlas::SetExactSizes(bool exact) {
  exactSizes_ = exact;
  atlas_.SetPageSize(exact ? kPageSize / 2 : kPageSize);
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

const AtlasPicture& SpriteAtlas::Placeholder() {
  if (!placeholder_.slot.texture) {
    // Magenta with a dark frame: impossible to mistake for art.
    SDL_Surface* s = SolidSurface(32, 32, 0xFF202020u);
    SDL_Rect inner{3, 3, 26, 26};
    if (s) SDL_FillRect(s, &inner, 0xFFFF00FFu);
    placeholder_.slot = atlas_.Add(s);
    SDL_FreeSurface(s);
  }
  return placeholder_;
}

// Returns a surface the caller frees, or null on failure. A width and height of 0 keep the size
// that follows from pixelsPerUnit; GetExact's path passes the size it needs.
SDL_Surface* SpriteAtlas::Rasterise(int spriteId, float pixelsPerUnit, int width, int height, bool firstTime) {
  SpriteCatalog& catalog = SpriteCatalog::Instance();
  const SpriteInfo& info = catalog.Info(spriteId);
  // Rounding up keeps a partly covered last pixel: 10 units at 1.25 give 13, not 12. The minimum
  // of 1 avoids an empty surface.
  int w = std::max(1, static_cast<int>(std::ceil(info.pixelSize.x * pixelsPerUnit)));
  int h = std::max(1, static_cast<int>(std::ceil(info.pixelSize.y * pixelsPerUnit)));
  ++rasterisedCount_;
  // The build drew every sprite at its own size already; other sizes are drawn here.
  SDL_Surface* argb = info.rasterPath.empty()
                          ? nullptr
                          : RasterFile::Read(info.rasterPath, RasterFile::HashOf(info.svgText), w, h);
  std::string why;
  if (!argb) argb = SvgRaster::Draw(info.svgText, w, h, &why);
  // The SVG reader keeps the drawing's shape; a differently shaped size is stretched once here.
  if (argb && width > 0 && height > 0 && (argb->w != width || argb->h != height)) {
    SDL_Surface* exact = Stretched(argb, width, height);
    SDL_FreeSurface(argb);
    argb = exact;
  }
  // Only a sprite without any picture yet is marked broken; a later failure at another size leaves
  // the earlier picture in use.
  if (!argb && firstTime) catalog.MarkBroken(spriteId, why);
  return argb;
}

const AtlasPicture& SpriteAtlas::Get(int spriteId, Vector2 outputSize, bool flipX, bool flipY, Color tint) {
  if (SpriteCatalog::Instance().Info(spriteId).missing) return Placeholder();
  if (static_cast<size_t>(spriteId) >= variants_.size()) variants_.resize(static_cast<size_t>(spriteId) + 1);
  return exactSizes_ ? GetExact(spriteId, outputSize, flipX, flipY, tint) : GetScaled(spriteId, outputSize);
}

const AtlasPicture& SpriteAtlas::GetScaled(int spriteId, Vector2 outputSize) {
  const SpriteInfo& info = SpriteCatalog::Instance().Info(spriteId);
  auto& variants = variants_[static_cast<size_t>(spriteId)];
  // The more demanding axis decides, so neither is short of pixels: a 100x50 sprite shown at
  // 200x150 wants max(2, 3) = 3.
  float wanted = std::max(outputSize.x / info.pixelSize.x, outputSize.y / info.pixelSize.y);
  float limit = kMaxRasterPixels / std::max(info.pixelSize.x, info.pixelSize.y);
  bool first = variants.empty();
  // The stored picture is replaced only by a larger one, and only while it is below the limit.
  // Without the limit check, a sprite shown beyond kMaxRasterPixels would be rasterised again on
  // every call.
  if (!first && !(wanted > variants[0].pixelsPerUnit * kStretchTolerance && variants[0].pixelsPerUnit < limit))
    return variants[0].picture;
  float ppu = std::min(first ? std::max(scale_, wanted) : wanted, limit);
  SDL_Surface* picture = Rasterise(spriteId, ppu, 0, 0, first);
  AtlasSlot slot = picture ? atlas_.Add(picture) : AtlasSlot{};
  if (picture) SDL_FreeSurface(picture);
  // If enlarging fails, the smaller picture stays and is stretched.
  if (!slot.texture) return first ? Placeholder() : variants[0].picture;
  Variant v;
  v.picture.slot = slot;
  v.pixelsPerUnit = ppu;
  if (first)
    variants.push_back(v);
  else
    variants[0] = v;
  return variants[0].picture;
}

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

uint32_t PackTint(Color c) {
  return static_cast<uint32_t>(Channel(c.a)) << 24 | static_cast<uint32_t>(Channel(c.r)) << 16 |
         static_cast<uint32_t>(Channel(c.g)) << 8 | Channel(c.b);
}

// Multiplies every channel of an ARGB8888 surface by the tint's, as SDL's tinted copy does.
void MultiplyIn(SDL_Surface* s, uint32_t tint) {
  const uint32_t m[4] = {tint >> 24, (tint >> 16) & 0xFFu, (tint >> 8) & 0xFFu, tint & 0xFFu};
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x], out = 0;
      for (int c = 0; c < 4; ++c) {
        int shift = 24 - 8 * c;
        // The division truncates: 200 times 128 gives 25600 / 255 = 100. A tint channel of 255
        // leaves the pixel's channel as it was.
        out |= ((((p >> shift) & 0xFFu) * m[c]) / 255u) << shift;
      }
      row[x] = out;
    }
  }
}
}  // namespace

// Appends a picture with the flips and tint worked into its pixels and returns its index, or -1
// with the list unchanged.
int SpriteAtlas::Make(int spriteId, int w, int h, bool flipX, bool flipY, uint32_t tint) {
  const SpriteInfo& info = SpriteCatalog::Instance().Info(spriteId);
  auto& variants = variants_[static_cast<size_t>(spriteId)];
  // The larger ratio covers both sides before Rasterise fits the shape: a 100x50 sprite wanted at
  // 150x100 gets max(1.5, 2) = 2, is requested at 200x100 and then squeezed to 150x100.
  float ppu = std::max(static_cast<float>(w) / info.pixelSize.x, static_cast<float>(h) / info.pixelSize.y);
  SDL_Surface* picture = Rasterise(spriteId, ppu, w, h, variants.empty());
  if (!picture) return -1;
  Mirror(picture, flipX, flipY);
  if (tint != kUntinted) MultiplyIn(picture, tint);
  AtlasSlot slot = atlas_.Add(picture);
  SDL_FreeSurface(picture);
  if (!slot.texture) return -1;
  Variant v;
  v.picture = {slot, flipX, flipY, tint != kUntinted};
  v.width = w;
  v.height = h;
  v.pixelsPerUnit = ppu;
  v.tint = tint;
  variants.push_back(v);
  return static_cast<int>(variants.size()) - 1;
}

// Null means the tint is not stored, so GetExact falls back to the plain picture and the painter
// tints it while drawing.
const AtlasPicture* SpriteAtlas::Tinted(int spriteId, size_t plain, uint32_t tint) {
  auto& variants = variants_[static_cast<size_t>(spriteId)];
  Variant& base = variants[plain];
  for (const Variant& v : variants)
    if (v.width == base.width && v.height == base.height && v.picture.flipX == base.picture.flipX &&
        v.picture.flipY == base.picture.flipY && v.tint == tint)
      return &v.picture;
  // The streak counts requests in a row with one tint: tints A, A, B, B give 1, 2, 1, 2. A colour
  // that keeps changing, as in a fade, therefore doesn't fill the list with pictures used once.
  base.tintStreak = base.lastTint == tint ? base.tintStreak + 1 : 1;
  base.lastTint = tint;
  if (base.tintStreak < kSteadyTintFrames || variants.size() >= static_cast<size_t>(kMaxVariants)) return nullptr;
  int made = Make(spriteId, base.width, base.height, base.picture.flipX, base.picture.flipY, tint);
  // Make appends to this same list, which can move its entries, so the picture is looked up by
  // index and not through base.
  return made < 0 ? nullptr : &variants_[static_cast<size_t>(spriteId)][static_cast<size_t>(made)].picture;
}

const AtlasPicture& SpriteAtlas::GetExact(int spriteId, Vector2 outputSize, bool flipX, bool flipY, Color tint) {
  auto& variants = variants_[static_cast<size_t>(spriteId)];
  // Sizes are whole pixels of at least 1, so 99.6 and 100.2 share the picture for 100.
  int w = std::clamp(static_cast<int>(std::lround(outputSize.x)), 1, static_cast<int>(kMaxRasterPixels));
  int h = std::clamp(static_cast<int>(std::lround(outputSize.y)), 1, static_cast<int>(kMaxRasterPixels));
  int plain = -1;
  for (size_t i = 0; i < variants.size() && plain < 0; ++i) {
    const Variant& v = variants[i];
    if (v.width == w && v.height == h && v.picture.flipX == flipX && v.picture.flipY == flipY && v.tint == kUntinted)
      plain = static_cast<int>(i);
  }
  if (plain < 0) {
    bool first = variants.empty();
    // A full list hands out its first picture for any new size. It may differ in size and
    // mirroring, but its recorded flips let the painter still draw it the right way round.
    if (variants.size() >= static_cast<size_t>(kMaxVariants)) return variants[0].picture;
    plain = Make(spriteId, w, h, flipX, flipY, kUntinted);
    if (plain < 0) return first ? Placeholder() : variants_[static_cast<size_t>(spriteId)][0].picture;
  }
  uint32_t packed = PackTint(tint);
  // Nothing is drawn at no alpha at all, so that is never worth a picture.
  if (packed != kUntinted && (packed >> 24) != 0u)
    if (const AtlasPicture* tinted = Tinted(spriteId, static_cast<size_t>(plain), packed)) return *tinted;
  return variants_[static_cast<size_t>(spriteId)][static_cast<size_t>(plain)].picture;
}

}  // namespace lp
