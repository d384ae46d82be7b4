#pragma once
// How a Tiled map's own properties set fields of the scene the map is built into (the
// level shell): each known property names the field it sets, and a property written
// "Type.field" sets that field of the first component of class Type. Anything else is a
// load error naming the map and the property, so that a typing slip does not go unnoticed.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/TiledMap.h"

namespace lp {

class MapProperties {
 public:
  // Sets the shell's fields from `properties` ({"name": value}, as TiledProperties
  // reads them). Throws LoadError starting with `mapName`.
  static void Apply(SceneBuilder& builder, const nlohmann::json& properties,
                    const std::vector<TiledMap::PropertyTarget>& targets, const std::string& mapName);
};

}  // namespace lp
