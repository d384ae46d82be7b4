#pragma once
// The files that set Tiled up for the game's designers, made from the prefab folder and
// the component registry: the project (its folders, and the object types file it
// names) and the object types, one per prefab a map may place, with the properties
// the prefab offers, their types and the prefab's own values as defaults, in Tiled's own
// XML format for them. Tiled 1.8 reads both; newer versions take the object types over
// as classes.
#include <filesystem>
#include <string>

namespace leapling::tools {

class TiledProjectFiles {
 public:
  static constexpr const char* kProjectFile = "leapling.tiled-project";
  static constexpr const char* kObjectTypesFile = "objecttypes.xml";

  // The text of each file for the scenes folder `scenesDir`. Throws lp::LoadError for a
  // broken prefab.
  static std::string Project();
  static std::string ObjectTypes(const std::filesystem::path& scenesDir);
};

}  // namespace leapling::tools
