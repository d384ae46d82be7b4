#include "platform/data/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/MapProperties.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SvgSize.h"
#include "platform/data/TileLayerNodes.h"
#include "platform/data/TileMerger.h"
#include "platform/data/TiledProperties.h"
#include "platform/data/TiledTileset.h"
#include "platform/data/TiledValues.h"

namespace lp {

namespace {
using nlohmann::json;

constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kGidMask = TiledValues::kGidMask;
// Past this a broken number would make the loader run out of memory or time.
constexpr int kMaxImageCopies = 10000;

using V = TiledValues;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

bool IsGroup(const json& layer) {
  return layer.is_object() && layer.contains("type") && layer["type"] == "group" && layer.contains("layers") &&
         layer["layers"].is_array();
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
    if (!map.is_object() || !map.contains("type") || map["type"] != "map")
      throw LoadError(mapName_ + ": not a Tiled map (expected \"type\": \"map\"; save it as JSON from Tiled)");
    return map;
  }

  void ReadHeader(const json& map) {
    if (V::String(map, "orientation", "orthogonal", mapName_) != "orthogonal")
      throw LoadError(mapName_ + ": only orthogonal maps are supported");
    if (V::Bool(map, "infinite", false, mapName_))
      throw LoadError(mapName_ + ": infinite maps are not supported; untick Infinite");
    width_ = V::Int(map, "width", 1, V::kMaxMapSide, mapName_);
    height_ = V::Int(map, "height", 1, V::kMaxMapSide, mapName_);
    tileWidth_ = static_cast<float>(V::Int(map, "tilewidth", 1, V::kMaxTilePx, mapName_));
    tileHeight_ = static_cast<float>(V::Int(map, "tileheight", 1, V::kMaxTilePx, mapName_));
    parallaxOriginX_ = static_cast<float>(V::Number(map, "parallaxoriginx", 0, mapName_)) / tileWidth_;
    if (static_cast<int64_t>(width_) * height_ > V::kMaxMapTiles)
      throw LoadError(mapName_ + ": the map has more than " + std::to_string(V::kMaxMapTiles) + " tiles");
    if (!map.contains("layers") || !map["layers"].is_array()) throw LoadError(mapName_ + ": no \"layers\" list");
    if (!map.contains("tilesets")) return;
    if (!map["tilesets"].is_array()) throw LoadError(mapName_ + ": \"tilesets\" must be a list");
  }

  int CountLayers(const json& layers) const {
    int n = 0;
    for (const json& layer : layers) n += IsGroup(layer) ? CountLayers(layer["layers"]) : 1;
    return n;
  }

  void CollectObjectIds(const json& layers) {
    for (const json& layer : layers) {
      if (IsGroup(layer)) CollectObjectIds(layer["layers"]);
      if (!layer.is_object() || !layer.contains("objects") || !layer["objects"].is_array()) continue;
      // Ids out of range are refused when their object is built.
      for (const json& object : layer["objects"])
        if (object.is_object() && object.contains("id") && JsonFile::IsWholeNumberWithin(object["id"], 1, INT32_MAX))
          objectIds_.insert(object["id"].get<int>());
    }
  }

  // Object properties must name objects of this map (0 names none).
  void CheckObjectReferences(const json& object, const std::string& where) const {
    if (!object.contains("properties") || !object["properties"].is_array()) return;
    for (const json& p : object["properties"]) {
      if (!p.is_object() || !p.contains("type") || p["type"] != "object" || !p.contains("value")) continue;
      const json& id = p["value"];
      const bool known = JsonFile::IsWholeNumberWithin(id, 0, INT32_MAX) && (id.get<int>() == 0 || objectIds_.count(id.get<int>()));
      if (id.is_number_integer() && !known) {
        std::string name = p.contains("name") && p["name"].is_string() ? p["name"].get<std::string>() : "";
        throw LoadError(where + ", property " + Quoted(name) + ": no map object with id " + id.dump());
      }
    }
  }

  void BuildLayers(const json& layers, const std::string& prefix) {
    for (size_t i = 0; i < layers.size(); ++i) {
      const json& layer = layers[i];
      // Until its name is known, a layer is named by its place in the list.
      const std::string position = mapName_ + ": layer " + std::to_string(i + 1) +
                                   (prefix.empty() ? "" : " of " + Quoted(prefix.substr(0, prefix.size() - 1)));
      if (!layer.is_object()) throw LoadError(position + ": a layer must be an object");
      std::string name = prefix + V::String(layer, "name", "Layer", position);
      std::string where = mapName_ + ": layer " + Quoted(name);
      std::string type = V::String(layer, "type", "", where);
      if (type == "group") {
        if (layer.contains("layers")) {
          if (!layer["layers"].is_array()) throw LoadError(where + ": \"layers\" must be a list");
          BuildLayers(layer["layers"], name + "/");
        }
        continue;
      }
      int sorting = layerIndex_++ - layerCount_;
      json properties = TiledProperties::Read(layer, where);
      if (properties.contains("sortingOrder")) {
        if (!JsonFile::IsWholeNumberWithin(properties["sortingOrder"], INT32_MIN, INT32_MAX))
          throw LoadError(where + ", property 'sortingOrder': must be a whole number");
        sorting = properties["sortingOrder"].get<int>();
      }
      if (type == "tilelayer") BuildTileLayer(layer, name, properties, sorting, where);
      else if (type == "objectgroup") BuildObjectLayer(layer, where);
      else if (type == "imagelayer") BuildImageLayer(layer, name, properties, sorting, where);
      else throw LoadError(where + ": unknown layer type " + Quoted(type));
    }
  }

  // Adds a node and names the map in any error it raises.
  GameObject* AddNode(const json& node, GameObject* parent, const std::string& where) {
    SceneBuilder::BlameScope blame(builder_, where, "");
    return builder_.AddNode(node, parent);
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
    if (V::Int(layer, "width", 1, V::kMaxMapSide, where) != width_ ||
        V::Int(layer, "height", 1, V::kMaxMapSide, where) != height_)
      throw LoadError(where + ": the layer's size differs from the map's");
    if (!layer.contains("data") || !layer["data"].is_array() || layer["data"].size() != size_t(width_) * height_)
      throw LoadError(where + ": expected " + std::to_string(width_ * height_) + " tiles in \"data\"");
    std::vector<uint32_t> gids;
    gids.reserve(layer["data"].size());
    for (const json& v : layer["data"]) {
      if (!v.is_number_integer()) throw LoadError(where + ": tile data must be numbers");
      gids.push_back(V::Gid(v, where + ", tile " + std::to_string(gids.size() + 1) + " of \"data\""));
    }
    return gids;
  }

  void BuildTileLayer(const json& layer, const std::string& name, const json& properties, int sorting,
                      const std::string& where) {
    std::vector<uint32_t> gids = ReadTileData(layer, where);
    GameObject* root = AddNode({{"name", name}}, nullptr, where);
    bool drawn = V::Bool(layer, "visible", true, where);
    bool layerSolid = TiledProperties::Bool(properties, "solid", false);
    bool neverSolid = properties.contains("solid") && !layerSolid;
    std::vector<bool> solid(gids.size(), false);
    TileLayerNodes nodes(height_);
    for (int row = 0; row < height_; ++row)
      for (int column = 0; column < width_; ++column) {
        size_t i = static_cast<size_t>(row) * width_ + column;
        if (gids[i] == 0) continue;
        std::string cellWhere = where + ", tile at column " + std::to_string(column) + " row " + std::to_string(row);
        const TiledTileset::Tile* tile = FindTile(gids[i], cellWhere);
        solid[i] = !neverSolid && (layerSolid || tile->solid);
        if (drawn) AddTile(nodes, *tile, gids[i], column, row, cellWhere);
      }
    TileLayerNodes::Components components = TileComponents();
    for (const json& chunk : nodes.ChunkNodes(components, sorting)) AddNode(chunk, root, where);
    for (const json& box : TileLayerNodes::ColliderNodes(TileMerger::Merge(solid, width_, height_), height_, components))
      AddNode(box, root, where);
  }

  TileLayerNodes::Components TileComponents() const {
    return {options_.tilesComponent, options_.sortingField, options_.colliderComponent, options_.colliderSizeField,
            options_.groundLayer};
  }

  void AddTile(TileLayerNodes& nodes, const TiledTileset::Tile& tile, uint32_t gid, int column, int row,
               const std::string& where) const {
    if (tile.sprite.empty()) throw LoadError(where + ": the tile has no image");
    float w = tile.widthPx > 0 ? tile.widthPx / tileWidth_ : 1.f;
    float h = tile.heightPx > 0 ? tile.heightPx / tileHeight_ : 1.f;
    nodes.AddTile(column, row, tile.sprite, {w, h}, options_.spritePivot, gid & kFlipHorizontal, gid & kFlipVertical);
  }

  // Tiled writes the image's size only since 1.8.x; older files get it from the SVG.
  Vector2 ImageSize(const json& layer, const std::filesystem::path& image, const std::string& where) const {
    Vector2 size{static_cast<float>(V::Number(layer, "imagewidth", 0, where)),
                 static_cast<float>(V::Number(layer, "imageheight", 0, where))};
    if (size.x > 0 && size.y > 0) return size;
    if (auto declared = SvgSize::Read(image.string())) return *declared;
    throw LoadError(where + ": cannot tell the size of the image " + Quoted(image.generic_string()));
  }

  void BuildImageLayer(const json& layer, const std::string& name, const json& properties, int sorting,
                       const std::string& where) {
    if (!V::Bool(layer, "visible", true, where)) return;
    if (!layer.contains("image") || !layer["image"].is_string() || layer["image"].get<std::string>().empty())
      throw LoadError(where + ": the image layer has no image");
    std::filesystem::path image = folder_ / layer["image"].get<std::string>();
    std::string sprite = TiledTileset::SpriteNameOf(image, where);
    Vector2 pixels = ImageSize(layer, image, where);
    float w = pixels.x / tileWidth_, h = pixels.y / tileHeight_;
    double offsetX = V::Number(layer, "offsetx", 0, where), offsetY = V::Number(layer, "offsety", 0, where);
    float left = static_cast<float>(offsetX) / tileWidth_;
    float bottom = height_ - static_cast<float>(offsetY) / tileHeight_ - h;
    bool repeat = V::Bool(layer, "repeatx", false, where) || TiledProperties::Bool(properties, "repeatx", false);
    // Whole copies are counted: a float stepped by the width stalls once it is large.
    double copies = repeat ? std::max(1.0, std::ceil((width_ - static_cast<double>(left)) / w)) : 1.0;
    if (!(copies <= kMaxImageCopies))
      throw LoadError(where + ": the image would repeat more than " + std::to_string(kMaxImageCopies) +
                      " times across the map");
    GameObject* root = nullptr;
    if (options_.stripComponent.empty()) {
      root = AddNode({{"name", name}}, nullptr, where);
    } else {
      // Enough pieces to cover the view while one of them is moved on.
      copies = std::min(copies, std::ceil(static_cast<double>(options_.viewWidth) / w) + 2);
      root = AddNode(StripNode(layer, name, w, repeat, where), nullptr, where);
    }
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
      float x = left + static_cast<float>(copy) * w;
      json node = {{"name", "Image"},
                   {"transform", {{"position", {x + options_.spritePivot.x * w, bottom + options_.spritePivot.y * h}}}},
                   {"components", json::array({SpriteComponent(sprite, sorting)})}};
      AddNode(node, root, where);
    }
  }

  // The strip's own object. A strip follows the camera's whole x times its share in its
  // first frame; placed that much to the left of the map's parallax origin, it shows
  // where Tiled shows the layer when the camera is at the origin.
  json StripNode(const json& layer, const std::string& name, float pieceWidth, bool repeat,
                 const std::string& where) const {
    double factor = V::Number(layer, "parallaxx", 1, where);
    if (!(factor >= 0 && factor <= 1))
      throw LoadError(where + ": parallaxx must be from 0 to 1 (the camera never scrolls back), got " +
                      std::to_string(factor));
    float share = static_cast<float>(1 - factor);
    json strip = {{"type", options_.stripComponent},
                  {options_.stripLengthField, pieceWidth},
                  {options_.stripParallaxField, share}};
    if (!repeat) strip[options_.stripViewZoneField] = -1e30;
    return {{"name", name},
            {"transform", {{"position", {-parallaxOriginX_ * share, 0}}}},
            {"components", json::array({strip})}};
  }

  void BuildObjectLayer(const json& layer, const std::string& where) {
    if (!layer.contains("objects") || !layer["objects"].is_array()) throw LoadError(where + ": no \"objects\" list");
    for (const json& object : layer["objects"]) BuildObject(object, where);
  }

  Vector2 ObjectAnchor(const json& object, const std::string& where) const {
    float x = static_cast<float>(V::Number(object, "x", 0, where)), y = static_cast<float>(V::Number(object, "y", 0, where));
    float w = static_cast<float>(V::Number(object, "width", 0, where));
    float h = static_cast<float>(V::Number(object, "height", 0, where));
    if (V::Bool(object, "point", false, where)) return {x / tileWidth_, height_ - y / tileHeight_};
    // Tile objects are anchored at their bottom left, shapes at their top left.
    float bottom = object.contains("gid") ? y : y + h;
    return {(x + w * 0.5f) / tileWidth_, height_ - bottom / tileHeight_};
  }

  void BuildObject(const json& object, const std::string& layerWhere) {
    if (!object.is_object()) throw LoadError(layerWhere + ": an object must be a JSON object");
    int id = V::Int(object, "id", 1, INT32_MAX, layerWhere + ", an object");
    std::string idWhere = layerWhere + ", object " + std::to_string(id);
    std::string name = V::String(object, "name", "", idWhere);
    std::string where = idWhere + (name.empty() ? "" : " " + Quoted(name));
    if (object.contains("template")) throw LoadError(where + ": object templates are not supported; detach it");
    const TiledTileset::Tile* tile = object.contains("gid") ? FindTile(V::Gid(object["gid"], where), where) : nullptr;
    std::string type = V::String(object, "class", "", where);
    if (type.empty()) type = V::String(object, "type", "", where);
    if (type.empty() && tile) type = tile->type;
    json properties = tile ? tile->properties : json::object();
    properties.erase("solid");
    properties.erase("sprite");
    CheckObjectReferences(object, where);
    properties.update(TiledProperties::Read(object, where));
    Vector2 at = ObjectAnchor(object, where);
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
      SceneBuilder::BlameScope blame(builder_, where, name.empty() ? built->Path() : name);
      builder_.ApplyNode(*built, node);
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
        std::tie(path, type) = ComponentWithField(object, field, where);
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

  // The first component with that field in the prefab: on its root, then on its
  // descendants depth first (a block's settings sit on its bump trigger, an enemy's on
  // the enemy below its body), as its path from the root and its class.
  std::pair<std::string, std::string> ComponentWithField(GameObject& object, const std::string& field,
                                                         const std::string& where) const {
    if (auto found = FindComponentWithField(object, field, "")) return *found;
    throw LoadError(where + ": property " + Quoted(field) + ": no component of the prefab has that field (write Type.field "
                    "to add a component or reach a child)");
  }

  static std::optional<std::pair<std::string, std::string>> FindComponentWithField(const GameObject& object,
                                                                                  const std::string& field,
                                                                                  const std::string& path) {
    for (const auto& component : object.components()) {
      FieldList list;
      component->Reflect(list);
      if (list.Find(field)) return std::make_pair(path, std::string(component->TypeName()));
    }
    for (const auto& child : object.children())
      if (auto found = FindComponentWithField(*child, field, path.empty() ? child->name : path + "/" + child->name))
        return found;
    return std::nullopt;
  }

  SceneBuilder& builder_;
  const TiledMap::Options& options_;
  std::string mapName_;
  std::filesystem::path folder_;
  std::vector<TiledTileset> tilesets_;
  int width_ = 0, height_ = 0;
  float tileWidth_ = 64, tileHeight_ = 64;
  float parallaxOriginX_ = 0;  // units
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
