#include "platform/data/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/MapProperties.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SvgSize.h"
#include "platform/data/TileMerger.h"
#include "platform/data/TiledProperties.h"
#include "platform/data/TiledTileset.h"

namespace lp {

namespace {
using nlohmann::json;

constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kGidMask = 0x0FFFFFFFu;
// Bounds that no real map comes near; past them a broken number would make the loader
// run out of memory or time.
constexpr double kMaxImageOffsetPx = 1e7;
constexpr int kMaxImageCopies = 10000;

int RequireInt(const json& owner, const char* key, const std::string& where) {
  if (!owner.contains(key) || !owner[key].is_number_integer())
    throw LoadError(where + ": expected an integer \"" + key + "\"");
  return owner[key].get<int>();
}

// The state of one map being built.
class MapBuild {
 public:
  MapBuild(SceneBuilder& builder, const std::string& mapPath, const TiledMap::Options& options)
      : builder_(builder), options_(options), mapName_(mapPath), folder_(std::filesystem::path(mapPath).parent_path()) {}

  void Run() {
    json map = ReadMap();
    ReadHeader(map);
    for (const json& reference : map["tilesets"]) tilesets_.push_back(TiledTileset::Read(reference, folder_, mapName_));
    layerCount_ = CountLayers(map["layers"]);
    CollectObjectIds(map["layers"]);
    BuildLayers(map["layers"], "");
    MapProperties::Apply(builder_, TiledProperties::Read(map, mapName_ + ": map"), options_.mapProperties, mapName_);
  }

 private:
  json ReadMap() {
    json map;
    try {
      map = JsonFile::Read(mapName_);
    } catch (const LoadError& e) {
      throw LoadError(std::string("map: ") + e.what());
    }
    if (!map.is_object() || map.value("type", std::string()) != "map")
      throw LoadError(mapName_ + ": not a Tiled map (expected \"type\": \"map\"; save it as JSON from Tiled)");
    return map;
  }

  void ReadHeader(const json& map) {
    if (map.value("orientation", std::string("orthogonal")) != "orthogonal")
      throw LoadError(mapName_ + ": only orthogonal maps are supported");
    if (map.value("infinite", false)) throw LoadError(mapName_ + ": infinite maps are not supported; untick Infinite");
    width_ = RequireInt(map, "width", mapName_);
    height_ = RequireInt(map, "height", mapName_);
    tileWidth_ = static_cast<float>(RequireInt(map, "tilewidth", mapName_));
    tileHeight_ = static_cast<float>(RequireInt(map, "tileheight", mapName_));
    if (width_ <= 0 || height_ <= 0 || tileWidth_ <= 0 || tileHeight_ <= 0)
      throw LoadError(mapName_ + ": the map and its tiles need a positive size");
    if (!map.contains("layers") || !map["layers"].is_array()) throw LoadError(mapName_ + ": no \"layers\" list");
    if (!map.contains("tilesets")) return;
    if (!map["tilesets"].is_array()) throw LoadError(mapName_ + ": \"tilesets\" must be a list");
  }

  int CountLayers(const json& layers) const {
    int n = 0;
    for (const json& layer : layers)
      n += layer.is_object() && layer.value("type", std::string()) == "group" && layer.contains("layers")
               ? CountLayers(layer["layers"])
               : 1;
    return n;
  }

  void CollectObjectIds(const json& layers) {
    for (const json& layer : layers) {
      if (!layer.is_object()) continue;
      if (layer.contains("layers")) CollectObjectIds(layer["layers"]);
      if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
      for (const json& object : layer["objects"])
        if (object.is_object() && object.contains("id") && object["id"].is_number_integer())
          objectIds_.insert(object["id"].get<int>());
    }
  }

  // Object properties must name objects of this map (0 names none).
  void CheckObjectReferences(const json& object, const std::string& where) const {
    if (!object.contains("properties") || !object["properties"].is_array()) return;
    for (const json& p : object["properties"]) {
      if (!p.is_object() || p.value("type", std::string()) != "object" || !p.contains("value")) continue;
      const json& id = p["value"];
      if (id.is_number_integer() && id.get<int>() != 0 && !objectIds_.count(id.get<int>()))
        throw LoadError(where + ", property '" + p.value("name", std::string()) + "': no map object with id " +
                        id.dump());
    }
  }

  void BuildLayers(const json& layers, const std::string& prefix) {
    for (const json& layer : layers) {
      if (!layer.is_object()) throw LoadError(mapName_ + ": a layer must be an object");
      std::string name = prefix + layer.value("name", std::string("Layer"));
      std::string type = layer.value("type", std::string());
      std::string where = mapName_ + ": layer '" + name + "'";
      if (type == "group") {
        if (layer.contains("layers")) BuildLayers(layer["layers"], name + "/");
        continue;
      }
      int sorting = layerIndex_++ - layerCount_;
      json properties = TiledProperties::Read(layer, where);
      if (properties.contains("sortingOrder") && properties["sortingOrder"].is_number_integer())
        sorting = properties["sortingOrder"].get<int>();
      if (type == "tilelayer") BuildTileLayer(layer, name, properties, sorting, where);
      else if (type == "objectgroup") BuildObjectLayer(layer, where);
      else if (type == "imagelayer") BuildImageLayer(layer, name, properties, sorting, where);
      else throw LoadError(where + ": unknown layer type '" + type + "'");
    }
  }

  // Adds a node and names the map in any error it raises.
  GameObject* AddNode(const json& node, GameObject* parent, const std::string& where) {
    try {
      return builder_.AddNode(node, parent);
    } catch (const LoadError& e) {
      throw LoadError(where + ": " + e.what());
    }
  }

  json SpriteComponent(const std::string& sprite, int sorting) const {
    json c = {{"type", options_.spriteComponent}, {options_.spriteField, sprite}};
    if (!options_.sortingField.empty()) c[options_.sortingField] = sorting;
    return c;
  }

  const TiledTileset::Tile* FindTile(uint32_t gid, const std::string& where) const {
    int id = static_cast<int>(gid & kGidMask);
    const TiledTileset* owner = nullptr;
    for (const auto& set : tilesets_)
      if (set.firstGid() <= id && (!owner || set.firstGid() > owner->firstGid())) owner = &set;
    const TiledTileset::Tile* tile = owner ? owner->Find(id - owner->firstGid()) : nullptr;
    if (!tile) throw LoadError(where + ": tile " + std::to_string(id) + " is in no tileset of the map");
    return tile;
  }

  std::vector<uint32_t> ReadTileData(const json& layer, const std::string& where) const {
    if (layer.contains("chunks")) throw LoadError(where + ": chunked (infinite) layers are not supported");
    if (layer.contains("encoding") && layer["encoding"] != "csv")
      throw LoadError(where + ": tile data must be written as CSV (Map Properties > Tile Layer Format)");
    if (RequireInt(layer, "width", where) != width_ || RequireInt(layer, "height", where) != height_)
      throw LoadError(where + ": the layer's size differs from the map's");
    if (!layer.contains("data") || !layer["data"].is_array() || layer["data"].size() != size_t(width_) * height_)
      throw LoadError(where + ": expected " + std::to_string(width_ * height_) + " tiles in \"data\"");
    std::vector<uint32_t> gids;
    gids.reserve(layer["data"].size());
    for (const json& v : layer["data"]) {
      if (!v.is_number_unsigned()) throw LoadError(where + ": tile data must be numbers");
      gids.push_back(v.get<uint32_t>());
    }
    return gids;
  }

  void BuildTileLayer(const json& layer, const std::string& name, const json& properties, int sorting,
                      const std::string& where) {
    std::vector<uint32_t> gids = ReadTileData(layer, where);
    GameObject* root = AddNode({{"name", name}}, nullptr, where);
    bool drawn = layer.value("visible", true);
    bool layerSolid = TiledProperties::Bool(properties, "solid", false);
    bool neverSolid = properties.contains("solid") && !layerSolid;
    std::vector<bool> solid(gids.size(), false);
    for (int row = 0; row < height_; ++row)
      for (int column = 0; column < width_; ++column) {
        size_t i = static_cast<size_t>(row) * width_ + column;
        if (gids[i] == 0) continue;
        std::string cellWhere = where + ", tile at column " + std::to_string(column) + " row " + std::to_string(row);
        const TiledTileset::Tile* tile = FindTile(gids[i], cellWhere);
        solid[i] = !neverSolid && (layerSolid || tile->solid);
        if (drawn) AddTileSprite(*tile, gids[i], column, row, sorting, root, cellWhere);
      }
    AddColliders(TileMerger::Merge(solid, width_, height_), root, where);
  }

  void AddTileSprite(const TiledTileset::Tile& tile, uint32_t gid, int column, int row, int sorting, GameObject* root,
                     const std::string& where) {
    if (tile.sprite.empty()) throw LoadError(where + ": the tile has no image");
    float w = tile.widthPx > 0 ? tile.widthPx / tileWidth_ : 1.f;
    float h = tile.heightPx > 0 ? tile.heightPx / tileHeight_ : 1.f;
    Vector2 bottomLeft{static_cast<float>(column), static_cast<float>(height_ - 1 - row)};
    json node = {{"name", "Tile"},
                 {"transform",
                  {{"position", {bottomLeft.x + options_.spritePivot.x * w, bottomLeft.y + options_.spritePivot.y * h}},
                   {"scale", {gid & kFlipHorizontal ? -1 : 1, gid & kFlipVertical ? -1 : 1}}}},
                 {"components", json::array({SpriteComponent(tile.sprite, sorting)})}};
    AddNode(node, root, where);
  }

  void AddColliders(const std::vector<TileMerger::Box>& boxes, GameObject* root, const std::string& where) {
    for (const auto& box : boxes) {
      float cx = box.column + box.width * 0.5f;
      float cy = height_ - box.row - box.height * 0.5f;
      json node = {{"name", "Collider"},
                   {"layer", options_.groundLayer},
                   {"transform", {{"position", {cx, cy}}}},
                   {"components", json::array({{{"type", options_.colliderComponent},
                                                {options_.colliderSizeField, {box.width, box.height}}}})}};
      AddNode(node, root, where);
    }
  }

  // Tiled writes the image's size only since 1.8.x; older files get it from the SVG.
  Vector2 ImageSize(const json& layer, const std::filesystem::path& image, const std::string& where) const {
    Vector2 size{layer.value("imagewidth", 0.f), layer.value("imageheight", 0.f)};
    if (size.x > 0 && size.y > 0) return size;
    if (auto declared = SvgSize::Read(image.string())) return *declared;
    throw LoadError(where + ": cannot tell the size of the image '" + image.generic_string() + "'");
  }

  void BuildImageLayer(const json& layer, const std::string& name, const json& properties, int sorting,
                       const std::string& where) {
    if (!layer.value("visible", true)) return;
    if (!layer.contains("image") || !layer["image"].is_string() || layer["image"].get<std::string>().empty())
      throw LoadError(where + ": the image layer has no image");
    std::filesystem::path image = folder_ / layer["image"].get<std::string>();
    std::string sprite = TiledTileset::SpriteNameOf(image, where);
    Vector2 pixels = ImageSize(layer, image, where);
    float w = pixels.x / tileWidth_, h = pixels.y / tileHeight_;
    double offsetX = layer.value("offsetx", 0.0), offsetY = layer.value("offsety", 0.0);
    if (!(std::abs(offsetX) <= kMaxImageOffsetPx && std::abs(offsetY) <= kMaxImageOffsetPx))
      throw LoadError(where + ": the layer's offset is out of range");
    float left = static_cast<float>(offsetX) / tileWidth_;
    float bottom = height_ - static_cast<float>(offsetY) / tileHeight_ - h;
    GameObject* root = AddNode({{"name", name}}, nullptr, where);
    bool repeat = layer.value("repeatx", false) || TiledProperties::Bool(properties, "repeatx", false);
    // Whole copies are counted: a float stepped by the width stalls once it is large.
    double copies = repeat ? std::max(1.0, std::ceil((width_ - static_cast<double>(left)) / w)) : 1.0;
    if (!(copies <= kMaxImageCopies))
      throw LoadError(where + ": the image would repeat more than " + std::to_string(kMaxImageCopies) +
                      " times across the map");
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
      float x = left + static_cast<float>(copy) * w;
      json node = {{"name", "Image"},
                   {"transform", {{"position", {x + options_.spritePivot.x * w, bottom + options_.spritePivot.y * h}}}},
                   {"components", json::array({SpriteComponent(sprite, sorting)})}};
      AddNode(node, root, where);
    }
  }

  void BuildObjectLayer(const json& layer, const std::string& where) {
    if (!layer.contains("objects") || !layer["objects"].is_array()) throw LoadError(where + ": no \"objects\" list");
    for (const json& object : layer["objects"]) BuildObject(object, where);
  }

  Vector2 ObjectAnchor(const json& object) const {
    float x = object.value("x", 0.f), y = object.value("y", 0.f);
    float w = object.value("width", 0.f), h = object.value("height", 0.f);
    if (object.value("point", false)) return {x / tileWidth_, height_ - y / tileHeight_};
    // Tile objects are anchored at their bottom left, shapes at their top left.
    float bottom = object.contains("gid") ? y : y + h;
    return {(x + w * 0.5f) / tileWidth_, height_ - bottom / tileHeight_};
  }

  void BuildObject(const json& object, const std::string& layerWhere) {
    if (!object.is_object()) throw LoadError(layerWhere + ": an object must be a JSON object");
    int id = RequireInt(object, "id", layerWhere + ", an object");
    std::string name = object.value("name", std::string());
    std::string where = layerWhere + ", object " + std::to_string(id) + (name.empty() ? "" : " '" + name + "'");
    if (object.contains("template")) throw LoadError(where + ": object templates are not supported; detach it");
    const TiledTileset::Tile* tile =
        object.contains("gid") ? FindTile(object["gid"].get<uint32_t>(), where) : nullptr;
    std::string type = object.value("class", std::string());
    if (type.empty()) type = object.value("type", std::string());
    if (type.empty() && tile) type = tile->type;
    json properties = tile ? tile->properties : json::object();
    properties.erase("solid");
    properties.erase("sprite");
    CheckObjectReferences(object, where);
    properties.update(TiledProperties::Read(object, where));
    Vector2 at = ObjectAnchor(object);
    json node = {{"transform", {{"position", {at.x, at.y}}}}};
    GameObject* built = nullptr;
    if (type.empty()) {
      node["name"] = name.empty() ? "Marker " + std::to_string(id) : name;
      if (tile) node["components"] = json::array({SpriteComponent(tile->sprite, 0)});
      built = AddNode(node, nullptr, where);
      if (!properties.empty()) throw LoadError(where + ": an object without a class cannot take properties");
    } else {
      built = builder_.AddPrefabInstance(type, nullptr, where);
      if (!name.empty()) node["name"] = name;
      AddPropertyOverrides(*built, properties, node, where);
      try {
        builder_.ApplyNode(*built, node);
      } catch (const LoadError& e) {
        throw LoadError(where + ": " + e.what());
      }
    }
    builder_.RegisterObjectId(id, built);
  }

  // "field", "Type.field" or "Child/Path/Type.field" -> the node's components and overrides.
  void AddPropertyOverrides(GameObject& object, const json& properties, json& node, const std::string& where) {
    std::map<std::pair<std::string, std::string>, json> byTarget;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      const std::string& key = it.key();
      size_t dot = key.rfind('.');
      std::string path, type, field;
      if (dot == std::string::npos) {
        field = key;
        type = ComponentWithField(object, field, where);
      } else {
        field = key.substr(dot + 1);
        std::string target = key.substr(0, dot);
        size_t slash = target.rfind('/');
        type = slash == std::string::npos ? target : target.substr(slash + 1);
        path = slash == std::string::npos ? "" : target.substr(0, slash);
      }
      json& fields = byTarget[{path, type}];
      fields["type"] = type;
      fields[field] = it.value();
    }
    for (auto& [target, fields] : byTarget) {
      json& holder = target.first.empty() ? node : node["overrides"][target.first];
      holder["components"].push_back(fields);
    }
  }

  std::string ComponentWithField(GameObject& object, const std::string& field, const std::string& where) const {
    for (const auto& component : object.components()) {
      FieldList list;
      component->Reflect(list);
      if (list.Find(field)) return component->TypeName();
    }
    throw LoadError(where + ": property '" + field + "': no component of the prefab has that field (write Type.field "
                    "to add a component or reach a child)");
  }

  SceneBuilder& builder_;
  const TiledMap::Options& options_;
  std::string mapName_;
  std::filesystem::path folder_;
  std::vector<TiledTileset> tilesets_;
  int width_ = 0, height_ = 0;
  float tileWidth_ = 64, tileHeight_ = 64;
  int layerCount_ = 0, layerIndex_ = 0;
  std::set<int> objectIds_;
};
}  // namespace

void TiledMap::Build(SceneBuilder& builder, const std::string& mapPath, const Options& options) {
  std::string scene = builder.currentSource();
  builder.SetCurrentSource(mapPath);
  try {
    MapBuild(builder, mapPath, options).Run();
    builder.SetCurrentSource(scene);
  } catch (const nlohmann::json::exception& e) {
    // A value of the wrong kind somewhere the checks above do not look (a name that is a
    // number, say): still a bad map, not a crash.
    throw LoadError(mapPath + ": " + e.what());
  }
}

}  // namespace lp
