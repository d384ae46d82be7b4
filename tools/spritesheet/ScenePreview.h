#pragma once
// A small made-up scene drawn from sprites, to see tiles, characters and background strips
// together: whether tiles join, whether colours sit well on the sky, how big things look.
//
// The scene is a text file:
//   # a comment
//   key T tiles/green/ground_top     character T in the grid stands for this sprite
//   strip bg/green/far               drawn behind the grid, fitted to its height, repeated across
//   grid                             every following line is a row of the grid, top row first
//   ..........
//   TTTTTTTTTT
// '.' and ' ' are empty cells. A sprite's bottom-left corner sits on its cell's bottom-left
// corner and it keeps its own size, so a two-tile-high sprite reaches into the row above.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/spritesheet/RgbaImage.h"

namespace spritesheet {

class ScenePreview {
 public:
  // Nothing, with `error` set (naming the line), when the text is not a valid scene.
  static std::optional<ScenePreview> Parse(const std::string& text, std::string* error);

  // Draws the scene at `tilePx` pixels per tile; sprites are ROOT/NAME.svg.
  // Nothing, with `error` set, when a sprite cannot be drawn.
  std::optional<RgbaImage> Render(const std::string& root, int tilePx, std::string* error) const;

  int Columns() const;
  int Rows() const;

 private:
  std::map<char, std::string> keys_;
  std::vector<std::string> strips_;
  std::vector<std::string> grid_;
};

}  // namespace spritesheet
