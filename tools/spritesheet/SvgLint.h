#pragma once
// Finds what the game's SVG reader would silently leave out or draw differently from a
// browser, so that an artist hears of it before the sprite looks wrong in the game.
#include <string>
#include <vector>

namespace spritesheet {

class SvgLint {
 public:
  // One readable sentence per problem found in `svgText`; empty when the file is clean.
  static std::vector<std::string> Check(const std::string& svgText);
};

}  // namespace spritesheet
