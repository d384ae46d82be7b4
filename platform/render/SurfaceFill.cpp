#include "platform/render/SurfaceFill.h"

namespace lp {

namespace {

// Two channels a lane apart (0x00XX00YY): each multiplied by `factor` and divided by 255,
// rounded down, exactly, for products up to 255 * 255.
uint32_t ScaleLanes(uint32_t lanes, uint32_t factor) {
  uint32_t t = lanes * factor + 0x00010001u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

}  // namespace

void SurfaceFill::Blend(SDL_Surface* surface, const SDL_Rect& area, uint32_t argb) {
  SDL_Rect bounds{0, 0, surface->w, surface->h}, part;
  if (!SDL_IntersectRect(&area, &bounds, &part)) return;
  uint32_t alpha = argb >> 24, inverse = 255u - alpha;
  // The colour at its own alpha, in the same two pairs of lanes.
  uint32_t colourRB = ScaleLanes(argb & 0x00FF00FFu, alpha);
  uint32_t colourAG = ScaleLanes(((argb >> 8) & 0x000000FFu) | 0x00FF0000u, alpha);
  bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  for (int y = part.y; y < part.y + part.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + part.x;
    for (int x = 0; x < part.w; ++x) {
      uint32_t d = row[x];
      uint32_t rb = colourRB + ScaleLanes(d & 0x00FF00FFu, inverse);
      uint32_t ag = colourAG + ScaleLanes((d >> 8) & 0x00FF00FFu, inverse);
      row[x] = (ag << 8) | rb;
    }
  }
  if (locked) SDL_UnlockSurface(surface);
}

}  // namespace lp
