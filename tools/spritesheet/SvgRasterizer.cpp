/*
 * Wraps the SVG text in an in-memory SDL stream, has SDL_image draw it at the requested size, and
 * returns the surface as an RgbaImage.
 */
#include "tools/spritesheet/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace spritesheet {

std::optional<RgbaImage> SvgRasterizer::Draw(const std::string& svgText, int widthPx, int heightPx,
                                             std::string* error) {
  // The stream reads `svgText` in place without copying it, and the sized loader leaves it open,
  // so it is closed here on success and failure alike.
  SDL_RWops* source = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, widthPx, heightPx) : nullptr;
  if (source) SDL_RWclose(source);
  if (!surface) {
    if (error) *error = std::string("the SVG reader failed: ") + IMG_GetError();
    return std::nullopt;
  }
  return RgbaImage(surface);
}

}  // namespace spritesheet
