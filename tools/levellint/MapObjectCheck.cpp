/*
 * Tests each shown object in a small map of its own, so that one load error cannot hide the next.
 * Objects are gathered from the nested layers and indexed by id; each is then written, with plain
 * copies of the objects it points at, to a temporary probe file that the next one overwrites. The
 * loader reads the probe from disk in another folder, so tileset paths are made absolute first. A
 * load error becomes one message, with the probe's path swapped for the map's.
 */
#include "tools/levellint/MapObjectCheck.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "game/level/LevelMapLoader.h"
#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"

namespace leapling::tools {

namespace {
using nlohmann::json;

// Every shown object of every shown object layer, with its layer's name.
void CollectObjects(const json& layers, const std::string& prefix, std::vector<std::pair<std::string, json>>& out) {
  if (!layers.is_array()) return;
  for (const json& layer : layers) {
    if (!layer.is_object() || (layer.contains("visible") && layer["visible"] == false)) continue;
    std::string name = prefix + (layer.contains("name") && layer["name"].is_string() ? layer["name"].get<std::string>() : "");
    // A group passes its path down: an object in layer Coins of group Cave is listed under
    // Cave/Coins.
    if (layer.contains("layers")) CollectObjects(layer["layers"], name + "/", out);
    if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
    for (const json& object : layer["objects"])
      if (object.is_object() && !(object.contains("visible") && object["visible"] == false)) out.push_back({name, object});
  }
}

// The map with its tilesets' paths made absolute, so that a copy elsewhere finds them.
json WithAbsolutePaths(json map, const std::filesystem::path& folder) {
  if (!map.contains("tilesets") || !map["tilesets"].is_array()) return map;
  for (json& tileset : map["tilesets"]) {
    if (!tileset.is_object()) continue;
    // Joining keeps a path that is already absolute; with the folder /maps/levels,
    // ../sets/green.tsj becomes /maps/levels/../sets/green.tsj.
    if (tileset.contains("source") && tileset["source"].is_string())
      tileset["source"] = (folder / tileset["source"].get<std::string>()).string();
    if (tileset.contains("tiles") && tileset["tiles"].is_array())
      for (json& tile : tileset["tiles"])
        if (tile.is_object() && tile.contains("image") && tile["image"].is_string())
          tile["image"] = (folder / tile["image"].get<std::string>()).string();
  }
  return map;
}

// The ids an object's properties point at.
std::vector<int> PointedAt(const json& object) {
  std::vector<int> ids;
  if (!object.contains("properties") || !object["properties"].is_array()) return ids;
  for (const json& p : object["properties"])
    if (p.is_object() && p.value("type", "") == "object" && p.contains("value") && p["value"].is_number_integer())
      ids.push_back(p["value"].get<int>());
  return ids;
}
}  // namespace

std::vector<std::string> MapObjectCheck::Problems(const json& map, const std::string& mapPath) {
  std::vector<std::pair<std::string, json>> objects;
  if (map.contains("layers")) CollectObjects(map["layers"], "", objects);
  std::map<int, json> byId;
  for (const auto& [layer, object] : objects)
    if (object.contains("id") && object["id"].is_number_integer()) byId[object["id"].get<int>()] = object;

  // The process id keeps two runs at the same time from writing over each other's probe.
  std::filesystem::path probe = std::filesystem::temp_directory_path() /
                                ("leapling-lint-" + std::to_string(::getpid()) + ".tmj");
  json header = WithAbsolutePaths(map, std::filesystem::absolute(mapPath).parent_path());
  lp::TiledMap::Options options = LevelMapLoader::Options();
  options.mapProperties.clear();
  std::vector<std::string> problems;
  for (const auto& [layerName, object] : objects) {
    json layer = {{"type", "objectgroup"}, {"name", layerName}, {"objects", json::array({object})}};
    for (int id : PointedAt(object)) {
      auto it = byId.find(id);
      // An id with no shown object gets no partner, so the loader meets the dangling reference; an
      // object that points at itself is already in the layer.
      if (it == byId.end() || it->second == object) continue;
      json partner = it->second;
      // Without its properties a partner brings in neither their faults nor further references;
      // those are tried in the partner's own turn.
      partner.erase("properties");
      layer["objects"].push_back(partner);
    }
    json alone = header;
    alone["layers"] = json::array({layer});
    // The stream below is a temporary, closed at the end of its statement, so the loader finds the
    // whole file on disk.
    alone.erase("properties");
    { std::ofstream(probe) << alone.dump(); }
    try {
      lp::SceneBuilder builder(mapPath);
      lp::TiledMap::Build(builder, probe.string(), options);
      builder.FinishTemplate();
    } catch (const lp::LoadError& e) {
      std::string message = e.what();
      // Name the map, not the probe.
      for (size_t at; (at = message.find(probe.string())) != std::string::npos;)
        message.replace(at, probe.string().size(), mapPath);
      problems.push_back(message);
    }
  }
  // With an error code, a failed removal does not throw and lose the problems found.
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return problems;
}

}  // namespace leapling::tools
