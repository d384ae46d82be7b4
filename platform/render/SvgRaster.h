#pragma once
// An SVG drawn into pixels the one way the game does it (SDL_image's SVG reader), shared
// by the sprite atlas and the build's raster cache so that both give the same pixels.
#include <SDL.h>

#include <string>

namespace lp {

class SvgRaster {
 public:
  // The drawing `svgText` rasterised `width` x `height` pixels (both > 0) as ARGB8888,
  // keeping its shape: a size of another shape fits it and leaves the rest transparent.
  // Null, with `error` set, when the SVG reader cannot draw it. The caller frees it.
  static SDL_Surface* Draw(const std::string& svgText, int width, int height, std::string* error);
};

}  // namespace lp
