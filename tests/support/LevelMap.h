#pragma once
// A Tiled map for tests, drawn as text: each string is a row of tiles from the top, all of
// one length; '#' is solid ground, 'H' the hero standing on the bottom of its cell, '.'
// air, and any other letter an object placed with Place. Written as the Tiled JSON the
// game loads, with the shipped green tiles.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace leapling::testing {

class LevelMap {
 public:
  explicit LevelMap(std::vector<std::string> rows);
  // A floor along the bottom row of a `width` x `height` map, the hero on it at `heroColumn`.
  static LevelMap Flat(int width = 40, int height = 12, int heroColumn = 3);
  // A `height`-row map whose bottom rows are these (all of one length), air above them.
  static LevelMap Bottom(std::vector<std::string> rows, int height = 12);
  // A floor along the bottom row with `row` standing on it (the hero and the objects).
  static LevelMap OnFloor(const std::string& row, int height = 12);

  // A map property ("levelNumber", "GameSecAllowed", "isWater", ...).
  LevelMap& Property(const std::string& name, const nlohmann::json& value);
  // One of Tiled's own keys of the map ("parallaxoriginx", ...).
  LevelMap& Set(const std::string& key, const nlohmann::json& value);
  // An object of class `type` (a prefab) at the bottom centre of every cell marked
  // `letter`, with Tiled properties [{"name", "type", "value"}, ...]; gives the id of the
  // last one. A type "" places a plain marker named `name`.
  int Place(char letter, const std::string& type, nlohmann::json properties = nlohmann::json::array(),
            const std::string& name = "");
  // Any object as Tiled writes it; its id is set and given back.
  int AddObject(nlohmann::json object);
  // An external tileset of `tileCount` tiles (a .tsj file); gives the map id of its first tile.
  int AddTileset(const std::string& source, int tileCount);
  // An image layer drawn before the tiles, as a background strip is.
  LevelMap& ImageLayer(const std::string& name, const std::string& image, nlohmann::json settings);

  int width() const { return static_cast<int>(rows_.front().size()); }
  int height() const { return static_cast<int>(rows_.size()); }
  nlohmann::json ToJson() const;
  // Writes the map and gives its path.
  std::string WriteTo(const std::string& path) const;

  // A Tiled property list entry.
  static nlohmann::json Prop(const std::string& name, const std::string& type, const nlohmann::json& value);

 private:
  std::vector<std::string> rows_;
  nlohmann::json properties_ = nlohmann::json::array();
  nlohmann::json objects_ = nlohmann::json::array();
  nlohmann::json images_ = nlohmann::json::array();
  nlohmann::json tilesets_ = nlohmann::json::array();
  int nextGid_ = 2;  // after the ground tile
  nlohmann::json keys_ = nlohmann::json::object();
  int nextId_ = 1;
};

}  // namespace leapling::testing
