#include "platform/render/SurfaceFill.h"

#include <utility>

namespace lp {

namespace {

// x / 255 rounded down, exactly, for x up to 255 * 255 + 1, given x + 1.
inline uint16_t Div255(uint16_t xPlusOne) { return static_cast<uint16_t>((xPlusOne + (xPlusOne >> 8)) >> 8); }

// A row is blended this many bytes (16 pixels) at a time: with a fixed count, separate
// buffers and the colour laid out as the bytes are, the compiler does many bytes at once.
constexpr int kBlock = 64;

void BlendBlock(uint8_t* __restrict bytes, const uint8_t* __restrict pattern, uint16_t inverse) {
  for (int i = 0; i < kBlock; ++i)
    bytes[i] = static_cast<uint8_t>(pattern[i] + Div255(static_cast<uint16_t>(inverse * bytes[i] + 1)));
}

}  // namespace

void SurfaceFill::Blend(SDL_Surface* surface, const SDL_Rect& area, uint32_t argb) {
  SDL_Rect bounds{0, 0, surface->w, surface->h}, part;
  if (!SDL_IntersectRect(&area, &bounds, &part)) return;
  uint16_t alpha = static_cast<uint16_t>(argb >> 24), inverse = static_cast<uint16_t>(255u - alpha);
  // A pixel's bytes as stored, blue first on a little-endian machine: the colour at the
  // fill's alpha, and the alpha channel taking the fill's alpha.
  uint8_t colour[4];
  for (int c = 0; c < 3; ++c)
    colour[c] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(((argb >> (8 * c)) & 0xFFu) * alpha + 1)));
  colour[3] = static_cast<uint8_t>(alpha);
  if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
    std::swap(colour[0], colour[3]);
    std::swap(colour[1], colour[2]);
  }
  alignas(kBlock) uint8_t pattern[kBlock];
  for (int i = 0; i < kBlock; ++i) pattern[i] = colour[i & 3];
  bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  for (int y = part.y; y < part.y + part.h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + part.x * 4;
    int bytes = part.w * 4, done = 0;
    for (; done + kBlock <= bytes; done += kBlock) BlendBlock(row + done, pattern, inverse);
    for (; done < bytes; ++done)
      row[done] = static_cast<uint8_t>(pattern[done & 3] + Div255(static_cast<uint16_t>(inverse * row[done] + 1)));
  }
  if (locked) SDL_UnlockSurface(surface);
}

}  // namespace lp
