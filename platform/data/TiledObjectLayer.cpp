/*
 * Turns the objects of a Tiled object layer into prefab copies or markers. Build checks the layer
 * and hands each object to BuildObject, which finds its class, merges its properties with its
 * tile's, and has AnchorPx and ToUnits work out the position. The result is a JSON node that is
 * either applied to a new prefab instance or, through BuildMarker, added as a new scene node; the
 * object is then registered under its Tiled id. map_ only points to the tilesets and id sets, so
 * these must be complete before Build runs and must outlive this object.
 */
#include "platform/data/TiledObjectLayer.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledProperties.h"
#include "platform/data/TiledValues.h"

namespace lp {

namespace {
using nlohmann::json;
using V = TiledValues;

// The top bits of a gid hold the flips, so it stays unsigned: 0x80000005 is tile 5 flipped
// horizontally. TiledTileset::Find masks them off before its lookup.
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kFlipDiagonal = 0x20000000u;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Tiled keeps the size of a tile object; an older file may leave it out.
Vector2 ObjectSizePx(const json& object, const TiledTileset::Tile* tile, const std::string& where) {
  Vector2 size{static_cast<float>(V::Number(object, "width", 0, where)),
               static_cast<float>(V::Number(object, "height", 0, where))};
  // Only a size of 0 x 0 counts as left out; an object with just one side at 0 keeps what it has.
  if (tile && size.x == 0 && size.y == 0) size = {tile->widthPx, tile->heightPx};
  return size;
}

// Writes whole sizes without decimals, "64 x 32", where std::to_string on the float would give
// "64.000000"; 12.5 stays "12.5".
std::string PixelSize(Vector2 size) {
  auto number = [](float v) {
    return v == std::floor(v) ? std::to_string(static_cast<int64_t>(v)) : json(v).dump();
  };
  return number(size.x) + " x " + number(size.y);
}

// The first component with that field in the prefab: on its root, then on its
// descendants depth first (a block's settings sit on its bump trigger, an enemy's on
// the enemy below its body), as its path from the root and its class.
std::optional<std::pair<std::string, std::string>> FindComponentWithField(const GameObject& object,
                                                                         const std::string& field,
                                                                         const std::string& path) {
  // The first match wins, so when two components share a field name, a plain property reaches only
  // the earlier one; "Type.field" picks the other.
  for (const auto& component : object.components()) {
    FieldList list;
    component->Reflect(list);
    if (list.Find(field)) return std::make_pair(path, std::string(component->TypeName()));
  }
  // The path leaves out the root's own name: a match on the root gives "", one on a grandchild
  // "Body/Trigger".
  for (const auto& child : object.children())
    if (auto found = FindComponentWithField(*child, field, path.empty() ? child->name : path + "/" + child->name))
      return found;
  return std::nullopt;
}
}  // namespace

Vector2 TiledObjectLayer::AnchorPx(const json& object, const TiledTileset::Tile* tile, Vector2 layerOffsetPx,
                                   const std::string& where) {
  Vector2 at{static_cast<float>(V::Number(object, "x", 0, where)) + layerOffsetPx.x,
             static_cast<float>(V::Number(object, "y", 0, where)) + layerOffsetPx.y};
  if (tile) at = at + tile->offsetPx;
  // A point has no extent to measure from, so neither size nor rotation matters.
  if (V::Bool(object, "point", false, where)) return at;
  Vector2 size = ObjectSizePx(object, tile, where);
  // Shapes hang from their top left; a tile object's image sits at x, y by its
  // tileset's alignment (bottom left unless set). The object turns about x, y.
  Vector2 align = tile ? tile->alignment : Vector2{0, 0};
  // u and v lead from x, y to the bottom centre before the turn, with v pointing down. A 64 x 128
  // rectangle hangs from its top left, so u = 32 and v = 128; a tile object aligned bottom left
  // has v = 0.
  float u = (0.5f - align.x) * size.x, v = (1 - align.y) * size.y;
  float turn = static_cast<float>(V::Number(object, "rotation", 0, where)) * kPi / 180.f;
  // With y pointing down, this formula turns clockwise, as Tiled does. The 64 x 128 rectangle at
  // 100, 100 has its anchor at 132, 228 unturned and at -28, 132 when turned by 90 degrees.
  return {at.x + u * std::cos(turn) - v * std::sin(turn), at.y + u * std::sin(turn) + v * std::cos(turn)};
}

// Tiled's y runs down from the top of the map and the scene's runs up from the bottom. In a map 10
// tiles high with 64 px tiles, 132, 228 becomes 2.0625, 6.4375.
Vector2 TiledObjectLayer::ToUnits(Vector2 px) const {
  return {px.x / map_.tilePx, static_cast<float>(map_.heightTiles) - px.y / map_.tilePx};
}

void TiledObjectLayer::Build(const json& layer, const TiledLayerFrame& frame, int sorting, const std::string& where) {
  // Both checks come before the visibility test, so a hidden layer must pass them too.
  if (!layer.contains("objects") || !layer["objects"].is_array()) throw LoadError(where + ": no \"objects\" list");
  if (!(frame.parallax().x == 1 && frame.parallax().y == 1))
    throw LoadError(where + ": objects do not scroll at their own speed: set the layer's parallax factor (and its "
                    "groups') to 1; only image layers take another");
  if (!frame.visible()) return;
  for (const json& object : layer["objects"]) BuildObject(object, frame, sorting, where);
}

void TiledObjectLayer::BuildObject(const json& object, const TiledLayerFrame& frame, int sorting,
                                   const std::string& layerWhere) {
  if (!object.is_object()) throw LoadError(layerWhere + ": an object must be a JSON object");
  // The id is read first because every later message names the object by it.
  int id = V::Int(object, "id", 1, INT32_MAX, layerWhere + ", an object");
  std::string idWhere = layerWhere + ", object " + std::to_string(id);
  std::string name = V::String(object, "name", "", idWhere);
  std::string where = idWhere + (name.empty() ? "" : " " + Quoted(name));
  if (object.contains("template")) throw LoadError(where + ": object templates are not supported; detach it");
  // A hidden object ends here, before its tile, class and properties are read, and its id is not
  // registered. CheckObjectReferences therefore refuses references to such objects.
  if (!V::Bool(object, "visible", true, where)) return;
  uint32_t gid = object.contains("gid") ? V::Gid(object["gid"], where) : 0;
  const TiledTileset::Tile* tile = object.contains("gid") ? &TiledTileset::Find(*map_.tilesets, gid, where) : nullptr;
  if (gid & kFlipDiagonal) throw LoadError(where + ": a tile object cannot be flipped diagonally; turn it instead");
  // The object's own "class" comes first, then its "type", then the class of its tile, so a tile
  // can name the prefab for every object placed with it.
  std::string type = V::String(object, "class", "", where);
  if (type.empty()) type = V::String(object, "type", "", where);
  if (type.empty() && tile) type = tile->type;
  // Starts from a copy of the tile's properties as defaults; the object's own are laid over them
  // below and win where names match.
  json properties = tile ? tile->properties : json::object();
  // What a tile says of itself for the tile layers and the designer, not for the object.
  for (const char* own : {"solid", "sprite", "name"}) properties.erase(own);
  // Must look at the raw list: once TiledProperties::Read has converted it, an object id is a
  // plain number that nothing tells apart from an int property.
  CheckObjectReferences(object, where);
  properties.update(TiledProperties::Read(object, where));
  Vector2 at = ToUnits(AnchorPx(object, tile, frame.offsetPx(), where));
  json node = {{"transform", {{"position", {at.x, at.y}}}}};
  GameObject* built = nullptr;
  if (type.empty()) {
    // This counts properties passed on by the tile as well, not just those set on the object.
    if (!properties.empty()) throw LoadError(where + ": an object without a class cannot take properties");
    built = BuildMarker(object, tile, gid, node, frame, sorting, where);
  } else {
    RefuseWhatAPrefabCannotShow(object, gid, frame, where);
    // Only tile objects are checked. A plain rectangle with a class may have any size, which then
    // just decides where the bottom centre lies.
    if (tile && !(ObjectSizePx(object, tile, where) == Vector2{tile->widthPx, tile->heightPx}))
      throw LoadError(where + ": a prefab keeps its own size: give the tile object the tile's size (" +
                      PixelSize({tile->widthPx, tile->heightPx}) + " px) again");
    // The instance has to exist before the overrides are worked out, since AddPropertyOverrides
    // searches its components for plain field names.
    built = builder_.AddPrefabInstance(type, nullptr, where);
    if (!name.empty()) node["name"] = name;
    AddPropertyOverrides(*built, properties, node, where);
    SceneBuilder::BlameScope blame(builder_, where, name.empty() ? built->Path() : name);
    builder_.ApplyNode(*built, node);
  }
  // Prefabs and markers alike are registered, so that a property holding this id has an object to
  // refer to.
  builder_.RegisterObjectId(id, built);
}

// A plain marker; a tile object also draws its tile as Tiled shows it: its size, flips,
// turn and animation, in the layer's opacity and tint.
GameObject* TiledObjectLayer::BuildMarker(const json& object, const TiledTileset::Tile* tile, uint32_t gid,
                                          const json& node, const TiledLayerFrame& frame, int sorting,
                                          const std::string& where) {
  json marker = node;
  marker["name"] = V::String(object, "name", "", where);
  // An unnamed object gets its name from its id, such as "Marker 12", which keeps unnamed markers
  // apart.
  if (marker["name"] == "") marker["name"] = "Marker " + std::to_string(V::Int(object, "id", 1, INT32_MAX, where));
  if (tile) {
    if (tile->sprite.empty()) throw LoadError(where + ": the tile has no image");
    Vector2 size = ObjectSizePx(object, tile, where);
    Vector2 units{size.x / map_.tilePx, size.y / map_.tilePx};
    // The tile is drawn at its image's size; the picture's scale stretches it to the object's.
    Vector2 image{tile->widthPx > 0 ? tile->widthPx : map_.tilePx, tile->heightPx > 0 ? tile->heightPx : map_.tilePx};
    // Tiled turns clockwise with y down, so the sign changes for a scene with y up. The position
    // is already the turned bottom centre, so the marker turns about that point.
    marker["transform"]["rotation"] = -V::Number(object, "rotation", 0, where);
    TileLayerNodes::Look look{tile->sprite, tile->frames, (gid & kFlipHorizontal) != 0, (gid & kFlipVertical) != 0};
    json picture = TileLayerNodes::SingleTile(options_.TileComponents(), look, sorting, frame.ColourField());
    // The marker's origin is the bottom centre, so the picture sits half its height above it. A 64
    // x 64 image stretched to 128 x 64 on 64 px tiles gets position 0, 0.5 and scale 2, 1.
    marker["children"] = json::array({{{"name", "Picture"},
                                       {"transform", {{"position", {0, units.y * 0.5f}},
                                                      {"scale", {size.x / image.x, size.y / image.y}}}},
                                       {"components", json::array({picture})}}});
  }
  SceneBuilder::BlameScope blame(builder_, where, "");
  return builder_.AddNode(marker, nullptr);
}

// A prefab draws itself, at its own size: what Tiled would show turned, flipped or
// tinted is refused rather than shown otherwise.
void TiledObjectLayer::RefuseWhatAPrefabCannotShow(const json& object, uint32_t gid, const TiledLayerFrame& frame,
                                                   const std::string& where) {
  if (V::Number(object, "rotation", 0, where) != 0)
    throw LoadError(where + ": a prefab is not turned: set the object's rotation to 0");
  // An object without a tile comes with gid 0 and passes.
  if (gid & (kFlipHorizontal | kFlipVertical))
    throw LoadError(where + ": a prefab is not flipped: flip the tile object back");
  if (frame.coloured())
    throw LoadError(where + ": a layer's opacity and tint do not reach prefabs: set the layer's (and its groups') "
                    "opacity to 1 and clear their tint colour, or move the object to another layer");
}

// Object properties must name objects of this map (0 names none) that are built.
void TiledObjectLayer::CheckObjectReferences(const json& object, const std::string& where) const {
  if (!object.contains("properties") || !object["properties"].is_array()) return;
  for (const json& p : object["properties"]) {
    // Entries of another shape are passed over here; TiledProperties::Read goes through the same
    // list next and reports a missing name or a bad id.
    if (!p.is_object() || !p.contains("type") || p["type"] != "object" || !p.contains("value")) continue;
    const json& id = p["value"];
    if (!id.is_number_integer()) continue;
    std::string name = p.contains("name") && p["name"].is_string() ? p["name"].get<std::string>() : "";
    // The range is tested before get<int>, so that an oversized id is reported as written instead
    // of being narrowed to some other object's id.
    const bool inRange = JsonFile::IsWholeNumberWithin(id, 0, INT32_MAX);
    if (inRange && id.get<int>() == 0) continue;
    if (!inRange || !map_.objectIds->count(id.get<int>()))
      throw LoadError(where + ", property " + Quoted(name) + ": no map object with id " + id.dump());
    if (map_.hiddenIds->count(id.get<int>()))
      throw LoadError(where + ", property " + Quoted(name) + ": map object " + id.dump() +
                      " is hidden, and hidden objects and layers are not built: show it, or point at another");
  }
}

// "field", "Type.field" or "Child/Path/Type.field" -> the node's components and overrides.
void TiledObjectLayer::AddPropertyOverrides(GameObject& object, const json& properties, json& node,
                                            const std::string& where) {
  // Grouped by path and type, so that several properties of one component end up in a single
  // component entry.
  std::map<std::pair<std::string, std::string>, json> byTarget;
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    const std::string& key = it.key();
    size_t dot = key.rfind('.');
    std::string path, type, field;
    if (dot == std::string::npos) {
      field = key;
      auto found = FindComponentWithField(object, field, "");
      if (!found)
        throw LoadError(where + ": property " + Quoted(field) +
                        ": no component of the prefab has that field (write Type.field to add a component or reach "
                        "a child)");
      std::tie(path, type) = *found;
    } else {
      // The last dot splits off the field and the last slash the type: "Body/Head/Enemy.speed"
      // gives path "Body/Head", type "Enemy" and field "speed". Without a slash the path is empty,
      // which means the root.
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
    // Root components go straight into the node, others under "overrides" by child path; the
    // missing objects and lists are created on first use.
    json& holder = target.first.empty() ? node : node["overrides"][target.first];
    holder["components"].push_back(fields);
  }
}

}  // namespace lp
