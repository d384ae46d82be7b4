/*
 * Reads a tileset, from its own file or embedded in the map, into tiles keyed by local id, and
 * finds the tile a map-wide gid stands for. Read takes the first gid, then the placement, then the
 * tiles, in that order, because each tile's id limit depends on the first gid and each tile copies
 * the offset and alignment. Animations come last, when the tiles they show are known. The static
 * Find picks the tileset for a gid and leaves the lookup to the member Find.
 */
#include "platform/data/TiledTileset.h"

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/TiledProperties.h"
#include "platform/data/TiledValues.h"

namespace lp {

using nlohmann::json;

// A sprite's name is its path below assets/sprites/ without the extension:
// ".../assets/sprites/tiles/grass.png" gives "tiles/grass". The path is made absolute and its ".."
// parts are resolved first, since images are given relative to a map or tileset folder. The last
// marker in the path counts, in case the project itself lies below a folder of that name.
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
  if (!reference.is_object() || !reference.contains("firstgid"))
    throw LoadError(mapName + ": a tileset entry needs a \"firstgid\"");
  // Ids count from 1 (0 is no tile); the top bits of an id are flags.
  set.firstGid_ = TiledValues::Int(reference, "firstgid", 1, static_cast<int>(TiledValues::kGidMask),
                                   mapName + ": a tileset entry");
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
      // Adds the map's name, so that the message also tells which map refers to the file.
      throw LoadError(mapName + ": " + e.what());
    }
    set.name_ = TiledValues::String(tileset, "name", file.stem().string(), where);
    set.ReadPlacement(tileset, where);
    // Image paths in a tileset file are relative to that file's folder; those of an embedded
    // tileset, below, are relative to the map's.
    set.ReadTiles(tileset, file.parent_path(), where);
  } else {
    set.name_ = TiledValues::String(reference, "name", "embedded", mapName + ": an embedded tileset");
    std::string where = mapName + ": tileset '" + set.name_ + "'";
    set.ReadPlacement(reference, where);
    set.ReadTiles(reference, mapFolder, where);
  }
  return set;
}

void TiledTileset::ReadPlacement(const json& tileset, const std::string& where) {
  if (tileset.contains("tileoffset")) {
    const json& offset = tileset["tileoffset"];
    if (!offset.is_object()) throw LoadError(where + ": \"tileoffset\" must be an object {x, y}");
    offsetPx_ = {static_cast<float>(TiledValues::Number(offset, "x", 0, where + ", tileoffset")),
                 static_cast<float>(TiledValues::Number(offset, "y", 0, where + ", tileoffset"))};
  }
  // Fractions of the object's size from its top left, y down: the point of the image that sits at
  // the object's x, y. Bottom left is 0, 1, which "unspecified" also means.
  static const std::pair<const char*, Vector2> kAlignments[] = {
      {"unspecified", {0, 1}}, {"bottomleft", {0, 1}}, {"bottom", {0.5f, 1}}, {"bottomright", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}}, {"topleft", {0, 0}},
      {"top", {0.5f, 0}},      {"topright", {1, 0}}};
  std::string alignment = TiledValues::String(tileset, "objectalignment", "unspecified", where);
  for (const auto& [name, fractions] : kAlignments)
    if (alignment == name) {
      alignment_ = fractions;
      return;
    }
  throw LoadError(where + ": unknown \"objectalignment\" '" + alignment + "'");
}

void TiledTileset::ReadTiles(const json& tileset, const std::filesystem::path& folder, const std::string& where) {
  if (tileset.contains("image"))
    throw LoadError(where + ": tilesets cut from one image are not supported; use a collection of images");
  // Returning here also skips ReadAnimations, which relies on "tiles" being there.
  if (!tileset.contains("tiles")) return;
  if (!tileset["tiles"].is_array()) throw LoadError(where + ": \"tiles\" must be a list");
  for (const json& entry : tileset["tiles"]) {
    if (!entry.is_object() || !entry.contains("id")) throw LoadError(where + ": a tile without an id");
    // The tile's id in the map, firstgid + id, must stay an id.
    int id = TiledValues::Int(entry, "id", 0, static_cast<int>(TiledValues::kGidMask) - firstGid_, where + ", a tile");
    std::string tileWhere = where + ", tile " + std::to_string(id);
    Tile tile;
    // The whole set is kept, not just "solid" and "sprite", because objects placed with this tile
    // take it as their defaults.
    tile.properties = TiledProperties::Read(entry, tileWhere);
    tile.solid = TiledProperties::Bool(tile.properties, "solid", false);
    tile.type = TiledValues::String(entry, "class", "", tileWhere);
    if (tile.type.empty()) tile.type = TiledValues::String(entry, "type", "", tileWhere);
    // A "sprite" property wins over the image, whose path is then not looked at and may lie
    // anywhere. With neither, the sprite stays empty; that is an error only once the tile is drawn
    // by a marker or used as an animation frame.
    if (tile.properties.contains("sprite") && tile.properties["sprite"].is_string())
      tile.sprite = tile.properties["sprite"].get<std::string>();
    else if (entry.contains("image") && entry["image"].is_string())
      tile.sprite = SpriteNameOf(folder / entry["image"].get<std::string>(), tileWhere);
    const double limit = TiledValues::kMaxTilePx;
    // Without a size of its own the tile takes the tileset's, and 0 if that is missing too.
    tile.widthPx = static_cast<float>(
        TiledValues::Number(entry, "imagewidth", TiledValues::Number(tileset, "tilewidth", 0, where, limit), tileWhere, limit));
    tile.heightPx = static_cast<float>(TiledValues::Number(
        entry, "imageheight", TiledValues::Number(tileset, "tileheight", 0, where, limit), tileWhere, limit));
    tile.offsetPx = offsetPx_;
    tile.alignment = alignment_;
    tiles_[id] = std::move(tile);
  }
  ReadAnimations(tileset, where);
}

// Once every tile is known: an animation's frames are other tiles of the same tileset.
void TiledTileset::ReadAnimations(const json& tileset, const std::string& where) {
  for (const json& entry : tileset["tiles"]) {
    if (!entry.contains("animation")) continue;
    // The plain get is enough, as ReadTiles has already checked each id.
    int id = entry["id"].get<int>();
    std::string tileWhere = where + ", tile " + std::to_string(id) + ", animation";
    const json& frames = entry["animation"];
    if (!frames.is_array()) throw LoadError(tileWhere + ": must be a list of frames");
    Tile& tile = tiles_[id];
    for (const json& frame : frames) {
      int frameId = TiledValues::Int(frame, "tileid", 0, static_cast<int>(TiledValues::kGidMask), tileWhere);
      int ms = TiledValues::Int(frame, "duration", 1, 3600000, tileWhere);
      // Frames name local ids, not gids, so the search stays within this tileset. It adds no
      // entry, so the reference to the animated tile stays good.
      const Tile* shown = Find(frameId);
      if (!shown || shown->sprite.empty())
        throw LoadError(tileWhere + ": frame tile " + std::to_string(frameId) + " is not an image of the tileset");
      tile.frames.push_back({shown->sprite, ms});
    }
  }
}

// The owner is the tileset with the highest first gid not above the id, whatever the order of the
// list. With first gids 1 and 101, id 105 is tile 4 of the second. Id 0 matches none, since first
// gids start at 1, and ends in the error. The result refers into `tilesets`, so it holds only
// while that list is left unchanged.
const TiledTileset::Tile& TiledTileset::Find(const std::vector<TiledTileset>& tilesets, uint32_t gid,
                                            const std::string& where) {
  int id = static_cast<int>(gid & TiledValues::kGidMask);
  const TiledTileset* owner = nullptr;
  for (const auto& set : tilesets)
    if (set.firstGid() <= id && (!owner || set.firstGid() > owner->firstGid())) owner = &set;
  const Tile* tile = owner ? owner->Find(id - owner->firstGid()) : nullptr;
  if (!tile) throw LoadError(where + ": tile " + std::to_string(id) + " is in no tileset of the map");
  return *tile;
}

// Gives null for an unknown id, since collections may have gaps in their ids; both callers turn
// that into an error naming the place.
const TiledTileset::Tile* TiledTileset::Find(int localId) const {
  auto it = tiles_.find(localId);
  return it == tiles_.end() ? nullptr : &it->second;
}

}  // namespace lp
