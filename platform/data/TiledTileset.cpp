#include "platform/data/TiledTileset.h"

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/TiledProperties.h"

namespace lp {

using nlohmann::json;

std::string TiledTileset::SpriteNameOf(const std::filesystem::path& image, const std::string& where) {
  std::string path = std::filesystem::absolute(image).lexically_normal().generic_string();
  const std::string marker = "/assets/sprites/";
  size_t at = path.rfind(marker);
  if (at == std::string::npos)
    throw LoadError(where + ": the image '" + image.generic_string() + "' is not below assets/sprites/");
  std::string name = path.substr(at + marker.size());
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

TiledTileset TiledTileset::Read(const json& reference, const std::filesystem::path& mapFolder,
                                const std::string& mapName) {
  TiledTileset set;
  if (!reference.is_object() || !reference.contains("firstgid") || !reference["firstgid"].is_number_integer())
    throw LoadError(mapName + ": a tileset entry needs a \"firstgid\"");
  set.firstGid_ = reference["firstgid"].get<int>();
  if (reference.contains("source")) {
    if (!reference["source"].is_string()) throw LoadError(mapName + ": a tileset \"source\" must be a path");
    std::filesystem::path file = mapFolder / reference["source"].get<std::string>();
    std::string where = mapName + ": tileset '" + file.generic_string() + "'";
    if (file.extension() != ".tsj" && file.extension() != ".json")
      throw LoadError(where + ": only JSON tilesets (.tsj) can be read; export it as JSON from Tiled");
    json tileset;
    try {
      tileset = JsonFile::Read(file.string());
    } catch (const LoadError& e) {
      throw LoadError(mapName + ": " + e.what());
    }
    try {
      set.name_ = tileset.value("name", file.stem().string());
      set.ReadTiles(tileset, file.parent_path(), where);
    } catch (const nlohmann::json::exception& e) {
      // A value of the wrong kind belongs to the tileset file, not to the map that uses it.
      throw LoadError(where + ": " + e.what());
    }
  } else {
    set.name_ = reference.value("name", std::string("embedded"));
    set.ReadTiles(reference, mapFolder, mapName + ": tileset '" + set.name_ + "'");
  }
  return set;
}

void TiledTileset::ReadTiles(const json& tileset, const std::filesystem::path& folder, const std::string& where) {
  if (tileset.contains("image"))
    throw LoadError(where + ": tilesets cut from one image are not supported; use a collection of images");
  if (!tileset.contains("tiles")) return;
  if (!tileset["tiles"].is_array()) throw LoadError(where + ": \"tiles\" must be a list");
  for (const json& entry : tileset["tiles"]) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
      throw LoadError(where + ": a tile without an id");
    int id = entry["id"].get<int>();
    std::string tileWhere = where + ", tile " + std::to_string(id);
    Tile tile;
    tile.properties = TiledProperties::Read(entry, tileWhere);
    tile.solid = TiledProperties::Bool(tile.properties, "solid", false);
    tile.type = entry.value("class", std::string());
    if (tile.type.empty()) tile.type = entry.value("type", std::string());
    if (tile.properties.contains("sprite") && tile.properties["sprite"].is_string())
      tile.sprite = tile.properties["sprite"].get<std::string>();
    else if (entry.contains("image") && entry["image"].is_string())
      tile.sprite = SpriteNameOf(folder / entry["image"].get<std::string>(), tileWhere);
    tile.widthPx = entry.value("imagewidth", tileset.value("tilewidth", 0.f));
    tile.heightPx = entry.value("imageheight", tileset.value("tileheight", 0.f));
    tiles_[id] = std::move(tile);
  }
}

const TiledTileset::Tile* TiledTileset::Find(int localId) const {
  auto it = tiles_.find(localId);
  return it == tiles_.end() ? nullptr : &it->second;
}

}  // namespace lp
