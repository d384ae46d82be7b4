/*
 * Turns a Tiled JSON map into nodes of the scene that a SceneBuilder is building. TiledMap::Build
 * makes the map the builder's current source and runs a MapBuild, which holds the state shared by
 * the steps. The header comes first because later steps need the map's size and tile size;
 * tilesets, the layer count and object ids follow, and then the layers are built recursively. Each
 * layer gets a frame derived from its parent's and a sorting number, then goes to the code for its
 * type. Bad input ends the build with a LoadError that names the map or the place in it.
 */
#include "platform/data/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/core/FileHandle.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/MapProperties.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SvgSize.h"
#include "platform/data/TileLayerNodes.h"
#include "platform/data/TileMerger.h"
#include "platform/data/TiledLayerFrame.h"
#include "platform/data/TiledObjectLayer.h"
#include "platform/data/TiledProperties.h"
#include "platform/data/TiledTileset.h"
#include "platform/data/TiledValues.h"

namespace lp {

namespace {
using nlohmann::json;

// A cell's number carries its flips in its three highest bits. Numbers are therefore kept as
// uint32_t; in a signed int the top bit would be the sign.
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kFlipDiagonal = 0x20000000u;
// Past this a broken number would make the loader run out of memory or time.
constexpr int kMaxImageCopies = 10000;

using V = TiledValues;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The passes that run before BuildLayers meet unchecked data, so the shape is tested here. The
// contains calls must come first, because [] on a const json may not be given a missing key. A
// group whose "layers" is not a list fails this test and is refused later, in BuildLayers.
bool IsGroup(const json& layer) {
  return layer.is_object() && layer.contains("type") && layer["type"] == "group" && layer.contains("layers") &&
         layer["layers"].is_array();
}

// Tiled's own format is XML; the game reads its JSON.
bool LooksLikeXml(const std::string& text) {
  // Skips blanks and the bytes of a UTF-8 byte order mark, which may stand before the first "<".
  size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != std::string::npos && text[first] == '<';
}

// The state of one map being built.
class MapBuild {
 public:
  // The builder and the options are kept by reference and must outlive this object; the path is
  // copied.
  MapBuild(SceneBuilder& builder, const std::string& mapPath, const TiledMap::Options& options)
      : builder_(builder), options_(options), mapName_(mapPath), folder_(std::filesystem::path(mapPath).parent_path()) {}

  void Run() {
    json map = ReadMap();
    ReadHeader(map);
    // ReadHeader lets a map without tilesets pass. Since map is not const, [] then adds a null
    // under that key, and looping over a null runs zero times.
    for (const json& reference : map["tilesets"]) tilesets_.push_back(TiledTileset::Read(reference, folder_, mapName_));
    layerCount_ = CountLayers(map["layers"]);
    // Ids are collected from the whole map before any layer is built, so an object can refer to
    // one in a later layer.
    CollectObjectIds(map["layers"], true);
    BuildLayers(map["layers"], "", TiledLayerFrame());
    MapProperties::Apply(builder_, TiledProperties::Read(map, mapName_ + ": map"), options_.mapProperties, mapName_);
  }

 private:
  json ReadMap() {
    std::string text, why;
    if (!FileHandle::ReadFile(mapName_, JsonFile::kMaxBytes, &text, &why))
      throw LoadError("map: " + mapName_ + ": " + why);
    // Either sign is enough: a TMX file under another extension is caught by its text, and a
    // ".tmx" name is refused whatever the file holds.
    if (LooksLikeXml(text) || std::filesystem::path(mapName_).extension() == ".tmx")
      throw LoadError(mapName_ + ": a TMX (XML) map; the game reads Tiled's JSON maps: save it in Tiled with "
                      "File > Save As as a JSON map (*.tmj), or convert it with: tiled --export-map json MAP.tmx "
                      "MAP.tmj (into the same folder, so that its paths stay right)");
    json map;
    try {
      map = JsonFile::Parse(text, mapName_);
    } catch (const LoadError& e) {
      throw LoadError(std::string("map: ") + e.what());
    }
    // Other JSON files, such as a scene or a tileset, stop here and do not fail later on some
    // missing field.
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
    int tileWidth = V::Int(map, "tilewidth", 1, V::kMaxTilePx, mapName_);
    int tileHeight = V::Int(map, "tileheight", 1, V::kMaxTilePx, mapName_);
    // One cell must be exactly one unit: the code below uses columns and rows directly as unit
    // positions.
    if (tileWidth != options_.tilePx || tileHeight != options_.tilePx)
      throw LoadError(mapName_ + ": the map's tiles are " + std::to_string(tileWidth) + " x " +
                      std::to_string(tileHeight) + " px; they must be " + std::to_string(options_.tilePx) + " x " +
                      std::to_string(options_.tilePx) + " (one unit of the game's world, the size its art is drawn "
                      "at): set Tile Width and Tile Height in Map > Map Properties");
    tilePx_ = static_cast<float>(options_.tilePx);
    // Needs tilePx_, which is set just above; from here on the origin is in units.
    parallaxOriginX_ = static_cast<float>(V::Number(map, "parallaxoriginx", 0, mapName_)) / tilePx_;
    // One factor is widened first, so the product is worked out in 64 bits and cannot overflow an
    // int.
    if (static_cast<int64_t>(width_) * height_ > V::kMaxMapTiles)
      throw LoadError(mapName_ + ": the map has more than " + std::to_string(V::kMaxMapTiles) + " tiles");
    if (!map.contains("layers") || !map["layers"].is_array()) throw LoadError(mapName_ + ": no \"layers\" list");
    if (!map.contains("tilesets")) return;
    if (!map["tilesets"].is_array()) throw LoadError(mapName_ + ": \"tilesets\" must be a list");
  }

  // A group adds only what it contains. A tile layer beside a group of two layers counts as 3.
  // BuildLayers needs the total before it numbers the first layer.
  int CountLayers(const json& layers) const {
    int n = 0;
    for (const json& layer : layers) n += IsGroup(layer) ? CountLayers(layer["layers"]) : 1;
    return n;
  }

  // Every object's id, and those of objects that are not built because they or a layer
  // above them are hidden, so that a reference to one is refused by its id.
  void CollectObjectIds(const json& layers, bool shown) {
    for (const json& layer : layers) {
      if (!layer.is_object()) continue;
      // Being hidden passes down: once a group is hidden, everything in it counts as hidden,
      // whatever its own flag says.
      bool layerShown = shown && !(layer.contains("visible") && layer["visible"] == false);
      if (IsGroup(layer)) CollectObjectIds(layer["layers"], layerShown);
      if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
      // Ids out of range are refused when their object is built.
      for (const json& object : layer["objects"]) {
        // The range check also ensures that the id fits the int it is read into below.
        if (!object.is_object() || !object.contains("id") || !JsonFile::IsWholeNumberWithin(object["id"], 1, INT32_MAX))
          continue;
        int id = object["id"].get<int>();
        objectIds_.insert(id);
        // A hidden id goes into both sets, so hiddenIds_ is a subset of objectIds_.
        if (!layerShown || (object.contains("visible") && object["visible"] == false)) hiddenIds_.insert(id);
      }
    }
  }

  // The prefix is the path of the enclosing groups with a closing slash, so layer Hills in group
  // Back is named "Back/Hills". It is empty at the top level.
  void BuildLayers(const json& layers, const std::string& prefix, const TiledLayerFrame& parent) {
    for (size_t i = 0; i < layers.size(); ++i) {
      const json& layer = layers[i];
      // Until its name is known, a layer is named by its place in the list.
      const std::string position = mapName_ + ": layer " + std::to_string(i + 1) +
                                   (prefix.empty() ? "" : " of " + Quoted(prefix.substr(0, prefix.size() - 1)));
      if (!layer.is_object()) throw LoadError(position + ": a layer must be an object");
      std::string name = prefix + V::String(layer, "name", "Layer", position);
      std::string where = mapName_ + ": layer " + Quoted(name);
      std::string type = V::String(layer, "type", "", where);
      // Done before the type is looked at, so groups are folded in as well, and a bad offset or
      // opacity is refused in a layer of whatever type.
      TiledLayerFrame frame = parent.Inside(layer, where);
      if (type == "group") {
        if (layer.contains("layers")) {
          if (!layer["layers"].is_array()) throw LoadError(where + ": \"layers\" must be a list");
          BuildLayers(layer["layers"], name + "/", frame);
        }
        // A group takes no sorting number of its own, in line with CountLayers.
        continue;
      }
      // Layers are numbered from the bottom up and end below zero: three layers get -3, -2 and -1.
      // The index moves on even when "sortingOrder" replaces the number below or the layer is
      // hidden, so neither shifts the other layers.
      int sorting = layerIndex_++ - layerCount_;
      json properties = TiledProperties::Read(layer, where);
      if (properties.contains("sortingOrder")) {
        if (!JsonFile::IsWholeNumberWithin(properties["sortingOrder"], INT32_MIN, INT32_MAX))
          throw LoadError(where + ", property 'sortingOrder': must be a whole number");
        sorting = properties["sortingOrder"].get<int>();
      }
      if (type == "tilelayer") {
        BuildTileLayer(layer, name, properties, frame, sorting, where);
      } else if (type == "objectgroup") {
        // The facts lend pointers to this build's own tilesets and id sets, which is why those are
        // filled before the layers are built.
        TiledObjectLayer::MapFacts facts{height_, tilePx_, &tilesets_, &objectIds_, &hiddenIds_};
        TiledObjectLayer(builder_, options_, facts).Build(layer, frame, sorting, where);
      } else if (type == "imagelayer") {
        BuildImageLayer(layer, name, properties, frame, sorting, where);
      } else {
        throw LoadError(where + ": unknown layer type " + Quoted(type));
      }
    }
  }

  // Adds a node and names the map in any error it raises.
  GameObject* AddNode(const json& node, GameObject* parent, const std::string& where) {
    // The scope lasts until this function returns, so it covers the whole AddNode call and nothing
    // after it.
    SceneBuilder::BlameScope blame(builder_, where, "");
    return builder_.AddNode(node, parent);
  }

  // Tiled's pixels (y down) as a move in units (y up).
  Vector2 Shift(Vector2 px) const { return {px.x / tilePx_, -px.y / tilePx_}; }

  std::vector<uint32_t> ReadTileData(const json& layer, const std::string& where) const {
    if (layer.contains("chunks")) throw LoadError(where + ": chunked (infinite) layers are not supported");
    // A missing "encoding" is accepted; the check on "data" below still demands a plain list.
    if (layer.contains("encoding") && layer["encoding"] != "csv")
      throw LoadError(where + ": tile data must be written as CSV (Map Properties > Tile Layer Format)");
    if (V::Int(layer, "width", 1, V::kMaxMapSide, where) != width_ ||
        V::Int(layer, "height", 1, V::kMaxMapSide, where) != height_)
      throw LoadError(where + ": the layer's size differs from the map's");
    // This exact count is what lets BuildTileLayer index the result by row * width_ + column
    // without further checks.
    if (!layer.contains("data") || !layer["data"].is_array() || layer["data"].size() != size_t(width_) * height_)
      throw LoadError(where + ": expected " + std::to_string(width_ * height_) + " tiles in \"data\"");
    std::vector<uint32_t> gids;
    gids.reserve(layer["data"].size());
    for (const json& v : layer["data"]) {
      if (!v.is_number_integer()) throw LoadError(where + ": tile data must be numbers");
      // The list's size so far, plus one, is the place of the entry being read, counted from 1.
      gids.push_back(V::Gid(v, where + ", tile " + std::to_string(gids.size() + 1) + " of \"data\""));
    }
    return gids;
  }

  void BuildTileLayer(const json& layer, const std::string& name, const json& properties, const TiledLayerFrame& frame,
                      int sorting, const std::string& where) {
    // The frame already includes the groups' factors, so a plain layer inside a parallax group is
    // refused as well.
    if (!(frame.parallax().x == 1 && frame.parallax().y == 1))
      throw LoadError(where + ": tiles do not scroll at their own speed: set the layer's parallax factor (and its "
                      "groups') to 1, or draw the scenery as an image layer");
    std::vector<uint32_t> gids = ReadTileData(layer, where);
    Vector2 layerShift = Shift(frame.offsetPx());
    // The layer's offset is applied once, here. Chunks and colliders become children of this node
    // and must not add it again.
    GameObject* root = AddNode({{"name", name}, {"transform", {{"position", {layerShift.x, layerShift.y}}}}}, nullptr, where);
    bool layerSolid = TiledProperties::Bool(properties, "solid", false);
    // The "solid" property has three cases: true makes every filled cell solid, false makes none
    // solid, and without it each tile decides for itself.
    bool neverSolid = properties.contains("solid") && !layerSolid;
    // Solid cells by their tileset's tile offset: the ground is where its tiles are drawn.
    std::map<std::pair<float, float>, std::vector<bool>> solidByOffset;
    TileLayerNodes nodes(height_);
    for (int row = 0; row < height_; ++row)
      for (int column = 0; column < width_; ++column) {
        size_t i = static_cast<size_t>(row) * width_ + column;
        if (gids[i] == 0) continue;
        std::string cellWhere = where + ", tile at column " + std::to_string(column) + " row " + std::to_string(row);
        const TiledTileset::Tile& tile = TiledTileset::Find(tilesets_, gids[i], cellWhere);
        if (!neverSolid && (layerSolid || tile.solid)) {
          // Colliders moves all the boxes of one call by a single shift, so cells whose tiles have
          // different offsets need separate grids and are never merged together.
          auto& solid = solidByOffset[{tile.offsetPx.x, tile.offsetPx.y}];
          // The grid is sized when its first solid cell turns up; it must cover the whole map, or
          // Merge returns no boxes.
          if (solid.empty()) solid.resize(gids.size(), false);
          solid[i] = true;
        }
        // Only the drawing depends on visibility. A hidden layer still gets its solid cells, which
        // makes invisible walls possible.
        if (frame.visible()) AddTile(nodes, tile, gids[i], column, row, cellWhere);
      }
    TileLayerNodes::Components components = TileComponents();
    for (const json& chunk : nodes.ChunkNodes(components, sorting, frame.ColourField())) AddNode(chunk, root, where);
    std::vector<json> colliders;
    for (const auto& [offset, solid] : solidByOffset)
      for (json& box : TileLayerNodes::Colliders(TileMerger::Merge(solid, width_, height_), height_, components,
                                                 Shift({offset.first, offset.second})))
        colliders.push_back(std::move(box));
    // All offsets share this one object, and a layer with no solid cells gets none.
    if (!colliders.empty()) AddNode(TileLayerNodes::ColliderObject(components, std::move(colliders)), root, where);
  }

  TileLayerNodes::Components TileComponents() const { return options_.TileComponents(); }

  void AddTile(TileLayerNodes& nodes, const TiledTileset::Tile& tile, uint32_t gid, int column, int row,
               const std::string& where) const {
    if (tile.sprite.empty()) throw LoadError(where + ": the tile has no image");
    TileLayerNodes::Look look{tile.sprite, tile.frames, (gid & kFlipHorizontal) != 0, (gid & kFlipVertical) != 0,
                              (gid & kFlipDiagonal) != 0};
    // A tile without a size of its own is taken to fill one cell.
    float w = tile.widthPx > 0 ? tile.widthPx / tilePx_ : 1.f;
    float h = tile.heightPx > 0 ? tile.heightPx / tilePx_ : 1.f;
    // A swapped tile stands in the cell as turned: its width up, its height across.
    if (look.flipDiagonal) std::swap(w, h);
    Vector2 shift = Shift(tile.offsetPx);
    // The pivot is multiplied by the size in TileLayerNodes::AddTile, so the shift is divided by
    // it here. With 64 px cells, a tile 128 px wide and moved 32 px has w 2 and shift 0.5; pivot
    // 0.5 becomes 0.75, which places it at 1.5 in place of 1.
    Vector2 pivot{options_.spritePivot.x + shift.x / w, options_.spritePivot.y + shift.y / h};
    nodes.AddTile(column, row, look, {w, h}, pivot);
  }

  // Tiled writes the image's size only since 1.8.x; older files get it from the SVG.
  Vector2 ImageSize(const json& layer, const std::filesystem::path& image, const std::string& where) const {
    Vector2 size{static_cast<float>(V::Number(layer, "imagewidth", 0, where)),
                 static_cast<float>(V::Number(layer, "imageheight", 0, where))};
    // Both sides must be given; if either is missing or zero, the pair is dropped and the file is
    // asked.
    if (size.x > 0 && size.y > 0) return size;
    if (auto declared = SvgSize::Read(image.string())) return *declared;
    throw LoadError(where + ": cannot tell the size of the image " + Quoted(image.generic_string()));
  }

  // The layer's image, which must be where the map says, as Tiled looks for it.
  std::filesystem::path LayerImage(const json& layer, const std::string& where) const {
    if (!layer.contains("image") || !layer["image"].is_string() || layer["image"].get<std::string>().empty())
      throw LoadError(where + ": the image layer has no image");
    std::string written = layer["image"].get<std::string>();
    // An absolute path in the map replaces the folder here, as the / operator of std::filesystem
    // does.
    std::filesystem::path image = folder_ / written;
    std::error_code error;
    // With the error argument, a path that cannot be examined gives false and so ends in the
    // message below, not in a filesystem exception.
    if (!std::filesystem::is_regular_file(image, error))
      throw LoadError(where + ": no image at " + Quoted(written) + " (paths are read from the map's folder). "
                      "Tiled 1.8 keeps image layers' paths as they were when it exports a map to another folder: "
                      "save the map there with File > Save As instead, or choose the image again in the layer's "
                      "properties");
    return image;
  }

  void BuildImageLayer(const json& layer, const std::string& name, const json& properties, const TiledLayerFrame& frame,
                       int sorting, const std::string& where) {
    // Returns before the image is looked up, so a hidden layer may name a missing file.
    if (!frame.visible()) return;
    std::filesystem::path image = LayerImage(layer, where);
    std::string sprite = TiledTileset::SpriteNameOf(image, where);
    Vector2 pixels = ImageSize(layer, image, where);
    float w = pixels.x / tilePx_, h = pixels.y / tilePx_;
    float left = frame.offsetPx().x / tilePx_;
    // The map's top edge is at y height_. In a map 20 cells tall with 64 px tiles, an offset of
    // 128 px and an image 320 px tall give 20 - 2 - 5 = 13.
    float bottom = height_ - frame.offsetPx().y / tilePx_ - h;
    // The copies run from the left edge to the map's right edge: width 100, left -10 and w 40 give
    // 110 / 40, rounded up to 3. A layer that starts beyond the right edge still gets one.
    bool repeat = V::Bool(layer, "repeatx", false, where) || TiledProperties::Bool(properties, "repeatx", false);
    // Whole copies are counted: a float stepped by the width stalls once it is large.
    double copies = repeat ? std::max(1.0, std::ceil((width_ - static_cast<double>(left)) / w)) : 1.0;
    // The negation refuses a NaN as well as infinity, and it must come before the cast to int in
    // the loop below. The limit applies to the full count, before a strip reduces it.
    if (!(copies <= kMaxImageCopies))
      throw LoadError(where + ": the image would repeat more than " + std::to_string(kMaxImageCopies) +
                      " times across the map");
    GameObject* root = nullptr;
    // A strip moves its pieces along, so it needs no more than the view does: a view 20 wide with
    // pieces of 8 takes 3 + 2 = 5. The smaller count wins, so an image that does not repeat stays
    // a single piece.
    if (options_.stripComponent.empty()) {
      root = AddNode({{"name", name}}, nullptr, where);
    } else {
      // Enough pieces to cover the view while one of them is moved on.
      copies = std::min(copies, std::ceil(static_cast<double>(options_.viewWidth) / w) + 2);
      root = AddNode(StripNode(frame, name, w, repeat, where), nullptr, where);
    }
    // Built once and copied into each node, since the copies differ only in position.
    json picture = options_.SpriteComponent(sprite, sorting);
    if (frame.coloured()) picture[options_.colorField] = frame.ColourField();
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
      float x = left + static_cast<float>(copy) * w;
      json node = {{"name", "Image"},
                   {"transform", {{"position", {x + options_.spritePivot.x * w, bottom + options_.spritePivot.y * h}}}},
                   {"components", json::array({picture})}};
      AddNode(node, root, where);
    }
  }

  // The strip's own object. A strip follows the camera's whole x times its share in its
  // first frame; placed that much to the left of the map's parallax origin, it shows
  // where Tiled shows the layer when the camera is at the origin.
  json StripNode(const TiledLayerFrame& frame, const std::string& name, float pieceWidth, bool repeat,
                 const std::string& where) const {
    double factor = frame.parallax().x;
    // A NaN fails this test too.
    if (!(factor >= 0 && factor <= 1))
      throw LoadError(where + ": parallaxx must be from 0 to 1 (the camera never scrolls back), got " +
                      std::to_string(factor));
    // The share is how far the strip moves with the camera: parallaxx 0.25 gives 0.75, so the
    // picture appears to scroll at a quarter of the speed. With the parallax origin at 10 the
    // strip is placed at -7.5, which its first move of 7.5 cancels.
    float share = static_cast<float>(1 - factor);
    json strip = {{"type", options_.stripComponent},
                  {options_.stripLengthField, pieceWidth},
                  {options_.stripParallaxField, share}};
    if (!repeat) strip[options_.stripViewZoneField] = -1e30;
    return {{"name", name},
            {"transform", {{"position", {-parallaxOriginX_ * share, 0}}}},
            {"components", json::array({strip})}};
  }

  SceneBuilder& builder_;
  const TiledMap::Options& options_;
  std::string mapName_;
  // Tilesets and images are looked up from here, not from the working directory.
  std::filesystem::path folder_;
  std::vector<TiledTileset> tilesets_;
  int width_ = 0, height_ = 0;
  float tilePx_ = 64;
  float parallaxOriginX_ = 0;  // units
  // The index runs on through nested groups, so numbers are unique across the map unless a layer
  // sets its own.
  int layerCount_ = 0, layerIndex_ = 0;
  std::set<int> objectIds_, hiddenIds_;
};
}  // namespace

TileLayerNodes::Components TiledMap::Options::TileComponents() const {
  TileLayerNodes::Components c;
  c.tiles = tilesComponent;
  c.sortingField = sortingField;
  c.colorField = colorField;
  c.collider = colliderComponent;
  c.colliderSizeField = colliderSizeField;
  c.colliderOffsetField = colliderOffsetField;
  c.colliderLayer = groundLayer;
  return c;
}

// An empty sorting field leaves the entry out, as it does for tile renderers.
json TiledMap::Options::SpriteComponent(const std::string& sprite, int sorting) const {
  json c = {{"type", spriteComponent}, {spriteField, sprite}};
  if (!sortingField.empty()) c[sortingField] = sorting;
  return c;
}

void TiledMap::Build(SceneBuilder& builder, const std::string& mapPath, const Options& options) {
  // A copy, since the next call replaces the builder's current source.
  std::string scene = builder.currentSource();
  builder.SetCurrentSource(mapPath);
  // A LoadError passes through unchanged, as it already says where the trouble is; only the JSON
  // library's own exceptions are turned into one.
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
