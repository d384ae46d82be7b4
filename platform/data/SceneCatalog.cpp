/*
 * Keeps the scene lists and the map loader in the engine context and builds a scene's objects by
 * name. Install gives the world the names in build order and a loader that calls Build, which
 * finds the entry, reads its scene file, lets the map loader add to it and finishes the builder.
 * Load or SetEntries must come before Install, which copies the order, and a scene with a map
 * needs SetMapLoader before it is built.
 */
#include "platform/data/SceneCatalog.h"

#include <filesystem>

#include "platform/core/EngineContext.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneBuilder.h"

namespace lp {

namespace {
struct CatalogState {
  std::vector<SceneEntry> entries;
  std::vector<SceneEntry> extras;
  SceneCatalog::MapLoader mapLoader;
};
CatalogState& State() { return EngineContext::Current().Get<CatalogState>(); }
}  // namespace

namespace {
std::vector<SceneEntry> ReadEntries(const nlohmann::json& list, const std::string& source) {
  std::vector<SceneEntry> entries;
  for (const auto& s : list) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
      throw LoadError(source + ": each scene needs a \"name\" and a \"file\", got " + s.dump());
    if (s.contains("map") && !s["map"].is_string())
      throw LoadError(source + ": a scene's \"map\" must be a path, got " + s.dump());
    // A missing map becomes an empty string, which Build takes as no map.
    entries.push_back({s["name"].get<std::string>(), s["file"].get<std::string>(), s.value("map", std::string())});
  }
  return entries;
}
}  // namespace

// Replaces both lists, so scenes added with AddExtraScene before this call are dropped.
void SceneCatalog::Load(const std::string& relativePath) {
  nlohmann::json doc = JsonFile::Read(JsonFile::Locate(relativePath));
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    throw LoadError(relativePath + ": expected {\"scenes\": [...]}");
  State().entries = ReadEntries(doc["scenes"], relativePath);
  // Scenes that load by name but stand outside the build order: the demo, sandboxes.
  State().extras.clear();
  if (doc.contains("extraScenes")) {
    if (!doc["extraScenes"].is_array()) throw LoadError(relativePath + ": extraScenes must be a list");
    State().extras = ReadEntries(doc["extraScenes"], relativePath);
  }
}

void SceneCatalog::SetEntries(std::vector<SceneEntry> entries) { State().entries = std::move(entries); }

void SceneCatalog::AddExtraScene(const SceneEntry& entry) {
  auto& extras = State().extras;
  std::erase_if(extras, [&](const SceneEntry& e) { return e.name == entry.name; });
  extras.push_back(entry);
}

const std::vector<SceneEntry>& SceneCatalog::Entries() { return State().entries; }

std::optional<SceneEntry> SceneCatalog::Find(const std::string& name) {
  // Extras come first, so an extra scene hides a build-order scene of the same name. The result is
  // a copy and stays valid when the lists change.
  for (const auto& list : {State().extras, State().entries})
    for (const auto& e : list)
      if (e.name == name) return e;
  return std::nullopt;
}

void SceneCatalog::SetMapLoader(MapLoader loader) { State().mapLoader = std::move(loader); }

void SceneCatalog::Install(World& world) {
  std::vector<std::string> order;
  for (const auto& e : State().entries) order.push_back(e.name);
  world.SetBuildOrder(std::move(order));
  // The loader looks the name up when it is called, so a scene added after Install still loads,
  // though the build order stays as it was.
  world.SetSceneLoader([](World&, const std::string& name) { return Build(name); });
}

std::vector<std::unique_ptr<GameObject>> SceneCatalog::Build(const std::string& sceneName) {
  auto entry = Find(sceneName);
  if (!entry) throw LoadError("scene '" + sceneName + "' is not in scenes/build.json");
  std::string relative = "scenes/" + entry->file;
  SceneBuilder builder(relative);
  builder.AddDocument(JsonFile::Read(JsonFile::Locate(relative)));
  if (!entry->map.empty()) {
    if (!State().mapLoader) throw LoadError("scene '" + sceneName + "' has a map but no map loader is installed");
    // A map from the command line is a path of its own; shipped maps live below scenes/.
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing. A relative path
    // that exists from the working directory wins over one below scenes/.
    const bool ownPath =
        std::filesystem::path(entry->map).is_absolute() || std::filesystem::is_regular_file(entry->map, ec);
    std::string mapPath = ownPath ? entry->map : JsonFile::Locate("scenes/" + entry->map);
    // Runs after the scene file, so the map loader can find the shell's components, and before
    // Finish, so references between shell and map resolve together.
    State().mapLoader(builder, mapPath);
  }
  return builder.Finish();
}

}  // namespace lp
