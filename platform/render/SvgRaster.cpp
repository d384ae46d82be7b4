/*
 * Rasterises SVG text through SDL_image and converts the result to ARGB8888, freeing the
 * intermediate objects on the way.
 */
#include "platform/render/SvgRaster.h"

#include <SDL_image.h>

namespace lp {

SDL_Surface* SvgRaster::Draw(const std::string& svgText, int width, int height, std::string* error) {
  SDL_RWops* source = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  SDL_Surface* drawn = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
  if (source) SDL_RWclose(source);
  SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (drawn) SDL_FreeSurface(drawn);
  // A null here stands for failure at whichever stage, as each passes null on.
  if (!argb && error) *error = IMG_GetError();
  return argb;
}

}  // namespace lp
