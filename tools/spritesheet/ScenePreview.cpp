/*
 * Reads a scene description and paints it from SVG sprites. Parse checks the text completely, so
 * that a scene it returns has a non-empty grid and a key for each character used there. Render
 * relies on that: it lays the strips down first, draws one picture per key, and then stamps those
 * pictures cell by cell. Sprite files are opened only in Render, so a wrong sprite name passes
 * Parse and fails there.
 */
#include "tools/spritesheet/ScenePreview.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/spritesheet/SvgDocument.h"
#include "tools/spritesheet/SvgRasterizer.h"

namespace spritesheet {

namespace {

// At 128 pixels per tile, one unit becomes 128 / 64 = 2 pixels.
constexpr double kUnitsPerTile = 64.0;

bool IsEmptyCell(char c) { return c == '.' || c == ' '; }

std::optional<RgbaImage> DrawSprite(const std::string& root, const std::string& name, double pxPerUnit,
                                    std::optional<int> heightPx, std::string* error) {
  const auto document = SvgDocument::Load(root + "/" + name + ".svg", error);
  if (!document) return std::nullopt;
  const ViewBox& box = document->Box();
  // A given height sets the scale and the width follows: a box of 1280 by 640 at height 320 is
  // scaled by 0.5 to 640 wide. Without one, the scene's own scale applies.
  const double scale = heightPx ? *heightPx / box.height : pxPerUnit;
  const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
  auto image = SvgRasterizer::Draw(document->Text(), width, height, error);
  // Puts the sprite's name before a drawing error. A loading error is passed on as it came.
  if (!image && error) *error = name + ": " + *error;
  return image;
}

}  // namespace

std::optional<ScenePreview> ScenePreview::Parse(const std::string& text, std::string* error) {
  ScenePreview scene;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool inGrid = false;
  while (std::getline(lines, line)) {
    ++number;
    // Once the grid has begun, lines are kept exactly as they stand, so a blank line is an empty
    // row and '#' is an ordinary character that needs a key.
    if (inGrid) {
      scene.grid_.push_back(line);
      continue;
    }
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    std::string key;
    std::string name;
    if (word == "grid") {
      inGrid = true;
    } else if (word == "key" && words >> key >> name && key.size() == 1 && !IsEmptyCell(key[0])) {
      // A repeated key replaces the earlier name.
      scene.keys_[key[0]] = name;
    } else if (word == "strip" && words >> name) {
      scene.strips_.push_back(name);
    } else {
      // A "key" or "strip" line with missing or unusable parts also ends here, because those
      // checks are part of the conditions above.
      if (error) *error = "line " + std::to_string(number) + ": expected 'key C NAME', 'strip NAME' or 'grid'";
      return std::nullopt;
    }
  }
  for (size_t row = 0; row < scene.grid_.size(); ++row) {
    for (char c : scene.grid_[row]) {
      if (!IsEmptyCell(c) && scene.keys_.count(c) == 0) {
        // The row is counted from 1 within the grid, not from the start of the file.
        if (error) *error = "grid row " + std::to_string(row + 1) + ": no key for '" + std::string(1, c) + "'";
        return std::nullopt;
      }
    }
  }
  // A grid made only of empty lines has rows but no columns, and is refused too.
  if (scene.Rows() == 0 || scene.Columns() == 0) {
    if (error) *error = "the scene has no grid";
    return std::nullopt;
  }
  return scene;
}

int ScenePreview::Columns() const {
  size_t widest = 0;
  // Rows may differ in length. The longest sets the width, and cells missing from shorter rows
  // stay empty.
  for (const std::string& row : grid_) widest = std::max(widest, row.size());
  return static_cast<int>(widest);
}

int ScenePreview::Rows() const { return static_cast<int>(grid_.size()); }

std::optional<RgbaImage> ScenePreview::Render(const std::string& root, int tilePx, std::string* error) const {
  RgbaImage picture(Columns() * tilePx, Rows() * tilePx);
  const double pxPerUnit = tilePx / kUnitsPerTile;
  // Strips are laid in file order, so a later one covers an earlier one.
  for (const std::string& strip : strips_) {
    auto image = DrawSprite(root, strip, pxPerUnit, picture.Height(), error);
    if (!image) return std::nullopt;
    for (int x = 0; x < picture.Width(); x += image->Width()) picture.DrawOver(*image, x, 0);
  }
  std::map<char, RgbaImage> sprites;
  // Each key is drawn once however often the grid uses it. A key the grid never uses is drawn too,
  // so its failure stops the whole scene.
  for (const auto& [key, name] : keys_) {
    auto image = DrawSprite(root, name, pxPerUnit, std::nullopt, error);
    if (!image) return std::nullopt;
    sprites.emplace(key, std::move(*image));
  }
  // Row by row from the top, so that a tall sprite standing in a lower row covers the row above.
  for (int row = 0; row < Rows(); ++row) {
    for (int column = 0; column < static_cast<int>(grid_[row].size()); ++column) {
      const char c = grid_[row][column];
      if (IsEmptyCell(c)) continue;
      // Cannot miss, since Parse refused characters without a key.
      const RgbaImage& image = sprites.at(c);
      // Aligns the bottom edges: with 128 pixel tiles, a sprite 256 high in row 1 starts at 2 *
      // 128 - 256 = 0 and so covers row 0 as well.
      picture.DrawOver(image, column * tilePx, (row + 1) * tilePx - image.Height());
    }
  }
  return picture;
}

}  // namespace spritesheet
