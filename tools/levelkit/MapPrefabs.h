#pragma once
// The prefabs a level map may place, and the properties each offers a designer, read
// from the prefab folder and the component registry, so that a prefab added to
// scenes/prefabs/ is offered without more work.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace leapling::tools {

class MapPrefabs {
 public:
  // A property as Tiled offers it: its name as the map loader reads it ("speed",
  // "Type.field", "Child/Type.field"), Tiled's type (bool, int, float, string, color,
  // object) and the prefab's own value in Tiled's form.
  struct Property {
    std::string name;
    std::string type;
    nlohmann::json value;
  };

  // Every prefab of `scenesDir`/prefabs but those the scenes bring themselves (objects
  // that instantiate them in `scenesDir`/*.json: the level shell's and the menus'
  // managers and buttons) and those that other data names as a template to copy at run
  // time (pooled coins, power-ups that boxes let out): sorted by name.
  static std::vector<std::string> Placeable(const std::filesystem::path& scenesDir);

  // The fields of every component of the prefab (loaded through lp::PrefabLibrary) that a
  // map object may set, in the prefab's order: wiring the prefab already makes inside
  // itself and method calls are left out. Throws lp::LoadError for a broken prefab.
  static std::vector<Property> Properties(const std::string& prefab);
};

}  // namespace leapling::tools
