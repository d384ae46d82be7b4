#pragma once
// Custom properties of Tiled maps, layers, tiles and objects, turned into the JSON
// values that field binding takes (docs/data-formats.md).
#include <string>

#include <nlohmann/json.hpp>

namespace lp {

class TiledProperties {
 public:
  // {"name": value, ...} from Tiled's [{"name", "type", "value"}, ...] (a missing list
  // gives {}). Colours "#aarrggbb" become "#rrggbbaa"; an object property becomes the
  // map object's id (null for none); a string that starts with '[' or '{' is read as
  // JSON, so that vectors, masks and arrays can be written. Throws LoadError naming
  // `where` for a property that cannot be read.
  static nlohmann::json Read(const nlohmann::json& owner, const std::string& where);
  static bool Bool(const nlohmann::json& properties, const std::string& name, bool fallback);
};

}  // namespace lp
