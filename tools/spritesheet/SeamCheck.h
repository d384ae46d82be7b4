#pragma once
// Tells whether a background strip joins itself without a seam when laid end to end.
//
// The strip is drawn twice: as it is, and through a viewBox moved right by half its width.
// The second picture shows the right half followed by whatever the file draws beyond its
// right edge; for a strip that tiles, that must be the start of the strip again. So the
// second picture must equal the first one rolled left by half a width.
#include <optional>
#include <string>

#include "tools/spritesheet/SvgDocument.h"

namespace spritesheet {

struct SeamReport {
  // Pixels that differ visibly between the two pictures.
  long mismatchedPixels = 0;
  // The most mismatched pixels in any one column, and that column (in the plain picture).
  int worstColumnMismatches = 0;
  int worstColumn = 0;
  int widthPx = 0;
  int heightPx = 0;

  // A few stray anti-aliased pixels are no seam; a missing piece of a shape is.
  bool Seamless() const { return worstColumnMismatches <= 2; }
};

class SeamCheck {
 public:
  // Whether a sprite with this name is a strip that must tile left to right ("bg/…").
  static bool AppliesTo(const std::string& spriteName);
  // Compares the two pictures at `widthPx` pixels across (made even if odd).
  // Nothing, with `error` set, when the reader cannot draw the file.
  static std::optional<SeamReport> Measure(const SvgDocument& document, int widthPx, std::string* error);
};

}  // namespace spritesheet
