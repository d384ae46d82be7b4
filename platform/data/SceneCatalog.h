#pragma once
// The scenes the game ships, in build order (scenes/build.json), and the loader that
// turns a scene name into objects: a scene file, plus, for a level, a map built into
// the same scene by the installed map loader.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace lp {

class SceneBuilder;

struct SceneEntry {
  std::string name;
  std::string file;  // below scenes/
  std::string map;   // below scenes/, or a path of its own (a map from the command line), or empty
};

class SceneCatalog {
 public:
  // Builds the objects of a map file (a path that exists) into the scene being built.
  using MapLoader = std::function<void(SceneBuilder& builder, const std::string& mapPath)>;

  // Reads the build order; throws LoadError.
  static void Load(const std::string& relativePath = "scenes/build.json");
  static void SetEntries(std::vector<SceneEntry> entries);
  // Adds (or replaces) a scene outside the build order, e.g. a map tried from the command line.
  static void AddExtraScene(const SceneEntry& entry);
  static const std::vector<SceneEntry>& Entries();
  static std::optional<SceneEntry> Find(const std::string& name);

  static void SetMapLoader(MapLoader loader);
  // Sets the build order and the scene loader of `world`.
  static void Install(World& world);
  // The detached trees of a scene, in file order; throws LoadError.
  static std::vector<std::unique_ptr<GameObject>> Build(const std::string& sceneName);
};

}  // namespace lp
