#pragma once
// The sprites the game can draw: SVG files below assets/sprites, named by their path
// without the extension ("hero/idle" is assets/sprites/hero/idle.svg). Each name is
// looked up once and given a small id; a missing or unreadable file warns once on
// standard error and is drawn as a magenta placeholder. The build rasterises every
// sprite at its own size into rasters/NAME.raster below its generated folder, which the
// atlas reads instead of drawing the SVG again.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

struct SpriteInfo {
  std::string name;
  std::string path;     // the file found, empty when missing
  std::string svgText;  // the file's contents
  // The picture the build rasterised from it at its own size (see RasterFile), or empty.
  std::string rasterPath;
  Vector2 pixelSize;    // the SVG's own size (viewBox) in virtual pixels, 64 per tile
  bool missing = false;
};

class SpriteCatalog {
 public:
  static constexpr int kNoSprite = -1;
  // The size given to a placeholder, in virtual pixels: one tile.
  static constexpr float kPlaceholderPixels = 64.f;

  static SpriteCatalog& Instance();

  // The id of the sprite `name`, or kNoSprite for an empty name.
  int Find(const std::string& name);
  // Precondition: `id` came from Find and is not kNoSprite.
  const SpriteInfo& Info(int id) const { return sprites_[static_cast<size_t>(id)]; }
  // The sprite's own size in world units (64 virtual pixels each).
  Vector2 SizeInUnits(int id) const;
  // Reports a sprite that exists but could not be drawn; warns once and marks it missing.
  void MarkBroken(int id, const std::string& reason);


 private:
  SpriteInfo Load(const std::string& name) const;

  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace lp
