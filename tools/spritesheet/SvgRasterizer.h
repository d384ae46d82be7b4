#pragma once
// Draws SVG text exactly as the game does: through SDL_image's SVG reader.
#include <optional>
#include <string>

#include "tools/spritesheet/RgbaImage.h"

namespace spritesheet {

class SvgRasterizer {
 public:
  // The drawing scaled, aspect kept, to fit widthPx × heightPx (both at least 1).
  // Nothing, with `error` set, when the reader rejects the text.
  static std::optional<RgbaImage> Draw(const std::string& svgText, int widthPx, int heightPx, std::string* error);
};

}  // namespace spritesheet
