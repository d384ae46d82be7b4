#pragma once
// Builds each object of a map on its own, through the game's own map loader, so that a
// map that does not load gets every faulty object named at once (an unknown prefab or
// property, a value of the wrong kind, a reference that does not resolve) instead of
// only the first.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace leapling::tools {

class MapObjectCheck {
 public:
  // The load error of each shown object of `map` (the parsed map file at `mapPath`),
  // built with the objects it points at (as plain instances of their prefabs); each
  // message names the layer and the object as the loader does.
  static std::vector<std::string> Problems(const nlohmann::json& map, const std::string& mapPath);
};

}  // namespace leapling::tools
