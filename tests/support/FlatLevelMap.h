#pragma once
// A Tiled map for tests of whole levels: a floor of solid tiles along the bottom row and
// the hero standing on it, with the level settings as map properties.
#include <string>

#include <nlohmann/json.hpp>

namespace leapling::testing {

struct FlatLevelMapSettings {
  int width = 40, height = 12;  // tiles
  int heroColumn = 3;
  int levelNumber = 1;
  int gameSecAllowed = 300;
  int musicToPlay = 1;
};

inline nlohmann::json FlatLevelMap(const FlatLevelMapSettings& s) {
  using nlohmann::json;
  json data = json::array();
  for (int r = 0; r < s.height; ++r)
    for (int c = 0; c < s.width; ++c) data.push_back(r == s.height - 1 ? 1 : 0);
  json hero = {{"id", 1}, {"name", "Hero"}, {"type", "Hero"}, {"point", true},
               {"x", (s.heroColumn + 0.5) * 64}, {"y", (s.height - 1) * 64}};
  std::string tile = std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites/tiles/green/ground_top.svg";
  json solid = {{{"name", "solid"}, {"type", "bool"}, {"value", true}}};
  return {
      {"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false},
      {"width", s.width}, {"height", s.height}, {"tilewidth", 64}, {"tileheight", 64},
      {"properties",
       {{{"name", "levelNumber"}, {"type", "int"}, {"value", s.levelNumber}},
        {{"name", "GameSecAllowed"}, {"type", "int"}, {"value", s.gameSecAllowed}},
        {{"name", "musicToPlay"}, {"type", "int"}, {"value", s.musicToPlay}}}},
      {"tilesets",
       {{{"firstgid", 1}, {"name", "ground"}, {"tiles", {{{"id", 0}, {"image", tile}, {"properties", solid}}}}}}},
      {"layers",
       {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", s.width}, {"height", s.height}, {"data", data}},
        {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", {hero}}}}}};
}

}  // namespace leapling::testing
