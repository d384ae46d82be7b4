#pragma once
// One tileset of a Tiled map, embedded or in its own .tsj file. Only image-collection
// tilesets are read: each tile is one sprite (an SVG below assets/sprites/), which is
// how the game's art is drawn.
#include <filesystem>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace lp {

class TiledTileset {
 public:
  struct Tile {
    std::string sprite;    // sprite name, e.g. "tiles/green/grass"
    bool solid = false;    // the tile's "solid" property
    std::string type;      // the tile's class (or type), for tile objects
    nlohmann::json properties = nlohmann::json::object();
    float widthPx = 0, heightPx = 0;
  };

  // Reads the tileset that the map's "tilesets" entry `reference` embeds or names
  // (a path relative to the map's folder). Throws LoadError naming `mapName`.
  static TiledTileset Read(const nlohmann::json& reference, const std::filesystem::path& mapFolder,
                           const std::string& mapName);

  // "…/assets/sprites/tiles/green/grass.svg" -> "tiles/green/grass"; throws LoadError
  // naming `where` for an image outside assets/sprites/.
  static std::string SpriteNameOf(const std::filesystem::path& image, const std::string& where);

  int firstGid() const { return firstGid_; }
  const std::string& name() const { return name_; }
  // The tile with this id inside the tileset, or null.
  const Tile* Find(int localId) const;

 private:
  void ReadTiles(const nlohmann::json& tileset, const std::filesystem::path& folder, const std::string& where);

  int firstGid_ = 1;
  std::string name_;
  std::unordered_map<int, Tile> tiles_;
};

}  // namespace lp
