#pragma once
// Draws one sprite file through the game's SVG reader and gathers what an artist should know
// about it: its size in art units, how much of it is painted, and every problem found.
#include <string>
#include <vector>

#include "tools/spritesheet/ContactSheet.h"

namespace spritesheet {

struct Inspection {
  // Ready for the contact sheet; flagged when there are problems.
  SheetEntry entry;
  std::vector<std::string> problems;
  // One line for the console: name, size, coverage, seam.
  std::string summary;
};

class SpriteInspector {
 public:
  // Sprites are drawn at `tilePx` pixels per 64 units, scaled down to fit maxWidth × maxHeight.
  SpriteInspector(int tilePx, int maxWidth, int maxHeight);

  Inspection Inspect(const std::string& path, const std::string& name) const;

  // "hero/idle" for ROOT/hero/idle.svg; the file's stem when it lies outside `root`.
  static std::string NameFor(const std::string& path, const std::string& root);
  // The .svg files named, and those found in the folders named, sorted, each once.
  static std::vector<std::string> CollectFiles(const std::vector<std::string>& inputs);

 private:
  int tilePx_;
  int maxWidth_;
  int maxHeight_;
};

}  // namespace spritesheet
