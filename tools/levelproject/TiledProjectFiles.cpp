/*
 * Builds the two setup files as text and leaves writing them to the caller. The project names the
 * object types file; the object types list each placeable prefab with its colour and properties,
 * asking MapPrefabs first for the names and then for the properties of each. Names and default
 * values are escaped for XML on the way.
 */
#include "tools/levelproject/TiledProjectFiles.h"

#include <nlohmann/json.hpp>

#include "tools/levelkit/MapPrefabs.h"

namespace leapling::tools {

namespace {
using nlohmann::json;

// Tiled's grey, and a colour for each kind of thing so that a map reads at a glance.
std::string ColourOf(const std::string& prefab) {
  // The order decides: danger is tested before Coin and Box, so a name holding both Killer and Box
  // turns red.
  if (prefab == "Hero") return "#ff6f5bea";
  if (prefab == "WinningFlag" || prefab == "RBPoint") return "#ff4cc35a";
  if (prefab.find("Shredder") != std::string::npos || prefab.find("Killer") != std::string::npos) return "#ffff4a3a";
  if (prefab.find("Coin") != std::string::npos || prefab.find("Box") != std::string::npos) return "#ffffc93c";
  return "#ffa0a0a4";
}
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

std::string TiledProjectFiles::Project() {
  json project = {{"automappingRulesFile", ""},
                  {"commands", json::array()},
                  {"extensionsPath", "extensions"},
                  {"folders", {"."}},
                  {"objectTypesFile", kObjectTypesFile},
                  {"propertyTypes", json::array()}};
  return project.dump(4) + "\n";
}

std::string TiledProjectFiles::ObjectTypes(const std::filesystem::path& scenesDir) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objecttypes>\n";
  for (const std::string& prefab : MapPrefabs::Placeable(scenesDir)) {
    xml += " <objecttype name=\"" + Escaped(prefab) + "\" color=\"" + ColourOf(prefab) + "\">\n";
    // A string default is taken raw, since dump() would put JSON quotes round it; other values,
    // such as 1.5 or true, are dumped.
    for (const MapPrefabs::Property& p : MapPrefabs::Properties(prefab))
      xml += "  <property name=\"" + Escaped(p.name) + "\" type=\"" + p.type + "\" default=\"" +
             Escaped(p.value.is_string() ? p.value.get<std::string>() : p.value.dump()) + "\"/>\n";
    xml += " </objecttype>\n";
  }
  return xml + "</objecttypes>\n";
}

}  // namespace leapling::tools
