#pragma once
// A translucent rectangle blended straight into a software renderer's target surface:
// the same pixels as SDL's blended fill over an opaque picture (each channel
// c * a / 255 + d * (255 - a) / 255, rounded down), a few times faster, which is what a
// full-screen fade costs in software.
#include <SDL.h>

#include <cstdint>

namespace lp {

class SurfaceFill {
 public:
  // Blends `argb` (alpha in the top byte) over the part of `area` inside `surface`, an
  // ARGB8888 surface; `area` in its pixels.
  static void Blend(SDL_Surface* surface, const SDL_Rect& area, uint32_t argb);
};

}  // namespace lp
