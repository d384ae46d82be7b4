#pragma once
// One tileset of a Tiled map, embedded or in its own .tsj file. Only image-collection
// tilesets are read: each tile is one sprite (an SVG below assets/sprites/), which is
// how the game's art is drawn.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace lp {

class TiledTileset {
 public:
  struct Tile {
    std::string sprite;    // sprite name, e.g. "tiles/green/grass"
    bool solid = false;    // the tile's "solid" property
    std::string type;      // the tile's class (or type), for tile objects
    nlohmann::json properties = nlohmann::json::object();
    float widthPx = 0, heightPx = 0;
    // The tileset's "tileoffset": pixels, x right, y down, added where the tile is drawn.
    Vector2 offsetPx{0, 0};
    // The point of a tile object's image at the object's x, y, as fractions of its width
    // and height from its top left (the tileset's "objectalignment"; bottom left when
    // unspecified, as on orthogonal maps).
    Vector2 alignment{0, 1};
    // An animated tile's frames, each a sprite and its time in milliseconds (Tiled's
    // "animation"); empty for a still tile.
    std::vector<std::pair<std::string, int>> frames;
  };

  // Reads the tileset that the map's "tilesets" entry `reference` embeds or names
  // (a path relative to the map's folder). Throws LoadError naming `mapName`.
  static TiledTileset Read(const nlohmann::json& reference, const std::filesystem::path& mapFolder,
                           const std::string& mapName);

  // "…/assets/sprites/tiles/green/grass.svg" -> "tiles/green/grass"; throws LoadError
  // naming `where` for an image outside assets/sprites/.
  static std::string SpriteNameOf(const std::filesystem::path& image, const std::string& where);

  // The tile a gid (flags allowed) names among `tilesets`: the one with the largest
  // firstgid not above it. Throws LoadError naming `where` when there is none.
  static const Tile& Find(const std::vector<TiledTileset>& tilesets, uint32_t gid, const std::string& where);

  int firstGid() const { return firstGid_; }
  const std::string& name() const { return name_; }
  // The tile with this id inside the tileset, or null.
  const Tile* Find(int localId) const;

 private:
  void ReadPlacement(const nlohmann::json& tileset, const std::string& where);
  void ReadTiles(const nlohmann::json& tileset, const std::filesystem::path& folder, const std::string& where);
  void ReadAnimations(const nlohmann::json& tileset, const std::string& where);

  int firstGid_ = 1;
  std::string name_;
  Vector2 offsetPx_{0, 0};
  Vector2 alignment_{0, 1};
  std::unordered_map<int, Tile> tiles_;
};

}  // namespace lp
