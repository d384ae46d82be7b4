#pragma once
// Tells whether a background strip joins itself without a seam when laid end to end.
//
// In the game the strip's last pixel column meets its first one. Where the drawing goes on
// smoothly across the join, those two columns differ about as little as any two neighbouring
// columns do; a shape cut off at one edge and missing at the other makes them differ a lot.
#include <optional>
#include <string>

#include "tools/spritesheet/SvgDocument.h"

namespace spritesheet {

struct SeamReport {
  // Pixels that differ visibly between the last and the first column.
  int acrossSeam = 0;
  // The same count for the neighbouring column pairs on either side of the join (the larger).
  int besideSeam = 0;
  int widthPx = 0;
  int heightPx = 0;

  // A few anti-aliased pixels more than beside the join are no seam; a cut shape is.
  bool Seamless() const { return acrossSeam <= 2 + 2 * besideSeam; }
};

class SeamCheck {
 public:
  // Whether a sprite with this name is a strip that must tile left to right ("bg/…").
  static bool AppliesTo(const std::string& spriteName);
  // Draws the strip `widthPx` pixels across (at least 4) and compares the columns at the join.
  // Nothing, with `error` set, when the reader cannot draw the file.
  static std::optional<SeamReport> Measure(const SvgDocument& document, int widthPx, std::string* error);
};

}  // namespace spritesheet
