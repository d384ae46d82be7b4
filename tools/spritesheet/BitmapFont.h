#pragma once
// A small built-in 5×7 capital-letter font for the sheet's labels, so the tool needs no font
// file. Lower-case letters are drawn as capitals; characters it lacks show as a hollow box.
#include <string>

#include "tools/spritesheet/RgbaImage.h"

namespace spritesheet {

class BitmapFont {
 public:
  // Width in pixels of `text` at `scale` (each glyph cell is 6 × 9 pixels at scale 1).
  static int TextWidth(const std::string& text, int scale);
  static int LineHeight(int scale);
  // Draws `text` with its top-left corner at (x, y); scale is at least 1.
  static void Draw(RgbaImage& image, int x, int y, const std::string& text, int scale, Rgba colour);
};

}  // namespace spritesheet
