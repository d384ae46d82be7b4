/*
 * Builds small Tiled maps into scenes inside a temporary folder and reads the result back in a
 * form that tests can compare. A test edits the JSON from Map, and Build writes it to disk, adds a
 * document holding a Settings component, runs the loader and returns the finished root objects.
 * BuildError takes the same path but returns the text of the load error. TilesOf and BoxesOf then
 * flatten a layer's child objects into plain lists of drawn tiles and collider boxes. SetUp must
 * have run first, because the loader finds components, layer names, asset folders and prefabs
 * through process-wide registries filled there.
 */
#pragma once
// The fixture of the map loader's tests: stand-ins for the components the loader names,
// a small map of solid ground, a step and a flower, a prefab, and the build of a map.
#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/TileEntry.h"
#include "platform/core/World.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"

namespace tiled_map_test {

using json = nlohmann::json;

// Stand-ins for the drawing and collider components: the loader only names them.
class TileSprite : public lp::Component {
  LP_COMPONENT(TileSprite)
 public:
  lp::SpriteRef sprite;
  int sortingOrder = 0;
  lp::Vector2 size;
  bool flipX = false, flipY = false;
  lp::Color color;
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("sprite", sprite);
    v.Field("sortingOrder", sortingOrder);
    v.Field("size", size);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("color", color);
  }
};

// A background strip: how far a piece reaches and what share of the camera's move it follows.
class Strip : public lp::Component {
  LP_COMPONENT(Strip)
 public:
  float backgroundLength = 0, ParallaxSpeed = 0, viewZone = 0;
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("backgroundLength", backgroundLength);
    v.Field("ParallaxSpeed", ParallaxSpeed);
    v.Field("viewZone", viewZone);
  }
};

// Holds many tiles in one component. `tiles` and `positions` run in parallel, one element per
// tile. A tile's entry packs flag bits with an index, which points into `sprites`, or to a run in
// `animations` when the animated flag is set.
class TileChunk : public lp::Component {
  LP_COMPONENT(TileChunk)
 public:
  std::vector<lp::SpriteRef> sprites;
  std::vector<int> tiles;
  std::vector<lp::Vector2> positions;
  // Runs laid end to end: a frame count, then a sprite index and a duration for each frame. For
  // example {2, 0, 100, 1, 200, 1, 3, 50} holds a two-frame animation followed by a one-frame one.
  std::vector<int> animations;
  int sortingOrder = 0;
  lp::Color color;
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("sprites", sprites);
    v.Field("tiles", tiles);
    v.Field("positions", positions);
    v.Field("animations", animations);
    v.Field("sortingOrder", sortingOrder);
    v.Field("color", color);
  }
};

// A drawn tile as the chunks of a layer hold it.
struct DrawnTile {
  std::string sprite;    // the first frame's, for an animated tile
  lp::Vector3 position;  // in the layer's space
  int flips;
  int sortingOrder;
  std::vector<std::pair<std::string, int>> frames;  // an animated tile's sprites and milliseconds
  lp::Color color;
};

// The frames of animation `index` of a chunk.
inline std::vector<std::pair<std::string, int>> FramesOf(const TileChunk& chunk, int index) {
  size_t at = 0;
  // Runs differ in length, so the start of one is found by walking over those before it. A run of
  // two frames takes 1 + 2 * 2 = 5 ints, so the next begins at 5.
  for (int k = 0; k < index; ++k) at += 1 + 2 * static_cast<size_t>(chunk.animations[at]);
  std::vector<std::pair<std::string, int>> frames;
  for (int f = 0; f < chunk.animations[at]; ++f)
    frames.push_back({chunk.sprites[static_cast<size_t>(chunk.animations[at + 1 + 2 * f])].name,
                      chunk.animations[at + 2 + 2 * f]});
  return frames;
}

// Unpacks tile `i` of a chunk; `origin` is the chunk object's own position, which the stored tile
// positions are relative to.
inline DrawnTile TileOf(const TileChunk& chunk, size_t i, lp::Vector3 origin) {
  lp::Vector3 at = origin + lp::Vector3{chunk.positions[i].x, chunk.positions[i].y, 0};
  int entry = chunk.tiles[i];
  int index = lp::TileEntry::SpriteIndex(entry);
  // The flip bits stay where the entry holds them, so a test compares them with the TileEntry
  // constants directly.
  DrawnTile tile{"", at, entry & (lp::TileEntry::kFlipX | lp::TileEntry::kFlipY | lp::TileEntry::kFlipDiagonal),
                 chunk.sortingOrder, {}, chunk.color};
  // For an animated tile the index counts animations, not sprites, so it has to go through
  // FramesOf.
  if (entry & lp::TileEntry::kAnimated) tile.frames = FramesOf(chunk, index);
  tile.sprite = tile.frames.empty() ? chunk.sprites[static_cast<size_t>(index)].name : tile.frames.front().first;
  return tile;
}

// Looks at direct children only and skips those without a chunk, such as the object carrying the
// boxes. The layer must not be null.
inline std::vector<DrawnTile> TilesOf(const lp::GameObject* layer) {
  std::vector<DrawnTile> out;
  for (const auto& child : layer->children())
    if (auto* chunk = child->GetComponent<TileChunk>())
      for (size_t i = 0; i < chunk->tiles.size(); ++i) out.push_back(TileOf(*chunk, i, child->transform()->localPosition()));
  return out;
}

class TileBox : public lp::Component {
  LP_COMPONENT(TileBox)
 public:
  lp::Vector2 size, offset;
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("size", size);
    v.Field("offset", offset);
  }
};

// The boxes of a layer (centre in the layer's space, size): every one on a single object
// at the layer's origin (one static body).
inline std::vector<std::pair<lp::Vector2, lp::Vector2>> BoxesOf(const lp::GameObject* layer) {
  std::vector<std::pair<lp::Vector2, lp::Vector2>> boxes;
  int holders = 0;
  for (const auto& child : layer->children()) {
    std::vector<TileBox*> found = child->GetComponents<TileBox>();
    if (found.empty()) continue;
    // Counts objects, not boxes, so the check after the loop catches colliders spread over several
    // objects.
    ++holders;
    // Layer 6 is the one SetUp names "Ground".
    EXPECT_EQ(child->layer(), 6);
    // With the holder at the origin, a box's offset is also its centre in the layer's space, which
    // is what gets returned below.
    EXPECT_EQ(child->transform()->localPosition(), (lp::Vector3{0, 0, 0}));
    for (TileBox* box : found) boxes.push_back({box->offset, box->size});
  }
  // Zero holders is allowed: a layer that is only decoration has no boxes.
  EXPECT_LE(holders, 1) << "one object carries all of a layer's boxes";
  return boxes;
}

class Critter : public lp::Component {
  LP_COMPONENT(Critter)
 public:
  float speed = 1;
  lp::Color tint;
  lp::Vector2 range;
  // Points at an object owned by the vector Build returns, so it is valid only while that vector
  // lives.
  lp::GameObject* target = nullptr;
  // Map properties reach fields by the strings given here, as in "Critter.tint"; renaming one
  // breaks the maps that use it.
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("tint", tint);
    v.Field("range", range);
    v.Field("target", target);
  }
};

// What a level shell holds for the map's own properties to set.
class Settings : public lp::Component {
  LP_COMPONENT(Settings)
 public:
  int levelNumber = 0;
  bool isWater = false;
  std::string sky;
  float speed = 1;
  lp::GameObject* spot = nullptr;
  void Reflect(lp::FieldVisitor& v) override {
    // The range is enforced on loaded values: 60 is accepted and 61 is a load error naming the
    // limits.
    v.Field("levelNumber", levelNumber, lp::FieldRange{1, 60});
    v.Field("isWater", isWater);
    v.Field("sky", sky);
    v.Field("speed", speed);
    v.Field("spot", spot);
  }
};

// A marker a map object must be wired to.
class Pointer : public lp::Component {
  LP_COMPONENT(Pointer)
 public:
  lp::GameObject* target = nullptr;
  // Unlike Field, Required makes an unwired reference a load error instead of leaving the pointer
  // null.
  void Reflect(lp::FieldVisitor& v) override { v.Required("target", target); }
};

inline json Property(const char* name, const char* type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Each test gets its own instance and a freshly written folder, while the registries it fills are
// shared by the whole process.
class TiledMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = lp::ComponentRegistry::Instance();
    registry.Register<TileSprite>();
    registry.Register<TileChunk>();
    registry.Register<TileBox>();
    registry.Register<Critter>();
    registry.Register<Settings>();
    registry.Register<Pointer>();
    registry.Register<Strip>();
    std::array<std::string, lp::Layers::kCount> names{};
    names[6] = "Ground";
    lp::Layers::SetNames(names);
    // The process id keeps test processes running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("lp_tiled_test_" + std::to_string(::getpid()));
    for (const char* dir : {"scenes/prefabs", "scenes/levels", "scenes/tilesets", "assets/sprites/tiles"})
      std::filesystem::create_directories(root_ / dir);
    lp::AssetPaths::SetRoots({root_.string()});
    lp::PrefabLibrary::Clear();
    // The child carries the same component as the root, so tests can tell a property aimed at
    // "Eye/Critter" from one aimed at the root.
    WriteText("scenes/prefabs/Critter.json", R"({"name": "Critter", "components": [{"type": "Critter"}],
        "children": [{"name": "Eye", "components": [{"type": "Critter"}]}]})");
    // Ids count from 0 within the tileset. Map gives it a firstgid of 1, so grass is tile 1 in
    // layer data and flower is tile 2. The image paths are relative to the tileset's own folder.
    Write("scenes/tilesets/test.tsj",
          {{"type", "tileset"}, {"name", "test"}, {"tilewidth", 64}, {"tileheight", 64},
           {"tiles",
            {{{"id", 0}, {"image", "../../assets/sprites/tiles/grass.svg"}, {"properties", {Property("solid", "bool", true)}}},
             // A tile's name is for designers: a tile object of it is still a plain marker.
             {{"id", 1}, {"image", "../../assets/sprites/tiles/flower.svg"}, {"properties", {Property("name", "string", "flower")}}}}}});
    // These strings must match the class names registered above.
    options_.spriteComponent = "TileSprite";
    options_.tilesComponent = "TileChunk";
    options_.colliderComponent = "TileBox";
    WriteText("scenes/prefabs/Pointer.json", R"({"name": "Pointer", "components": [{"type": "Pointer"}]})");
    // Each entry gives a map property, the component and field it sets, and a table of allowed
    // words. "look" = "ice" puts "#cdeeff" into Settings.sky; with an empty table the value goes
    // through as it is.
    options_.mapProperties = {{"levelNumber", "Settings", "levelNumber", {}},
                              {"isWater", "Settings", "isWater", {}},
                              {"look", "Settings", "sky", {{"green", "#8fd3ff"}, {"ice", "#cdeeff"}}}};
  }
  void TearDown() override {
    lp::PrefabLibrary::Clear();
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& relative, const json& document) { WriteText(relative, document.dump(1)); }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loader opens it. Its folder must already exist, since a stream creates none.
  void WriteText(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

  // A 6 x 3 map: a floor of solid tiles, a two-tile step, a flower, and `objects`.
  json Map(json objects) const {
    const int G = 1, F = 2;
    // Rows run from top to bottom and 0 is an empty cell: 18 entries for 6 x 3.
    json data = {0, 0, 0, 0, G, G,  //
                 0, F, 0, 0, G, G,  //
                 G, G, G, G, G, G};
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false},
            {"width", 6}, {"height", 3}, {"tilewidth", 64}, {"tileheight", 64},
            {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/test.tsj"}}}},
            {"properties", {Property("levelNumber", "int", 4), Property("isWater", "bool", true)}},
            {"layers",
             {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", 6}, {"height", 3}, {"data", data}},
              {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", std::move(objects)}}}}};
  }

  std::vector<std::unique_ptr<lp::GameObject>> Build(const json& map) {
    Write("scenes/levels/test.tmj", map);
    lp::SceneBuilder builder("scenes/Shell.json");
    // The Level object must be there because Map sets levelNumber and isWater, and a map property
    // whose component is absent from the scene is an error.
    builder.AddDocument(json::parse(R"({"objects": [{"name": "Level", "components": [{"type": "Settings"}]}]})"));
    lp::TiledMap::Build(builder, (root_ / "scenes/levels/test.tmj").string(), options_);
    // Finish belongs to the build under test: references between objects are resolved here, so
    // some errors appear only now.
    return builder.Finish();
  }

  // Only LoadError is turned into text; another exception escapes and fails the test.
  std::string BuildError(const json& map) {
    try {
      Build(map);
    } catch (const lp::LoadError& e) {
      return e.what();
    }
    return "(no error)";
  }

  // The error of building a map file written as `text`, or "(no error)".
  std::string BuildErrorOfFile(const std::string& relative, const std::string& text) {
    // Taking raw text allows content that no json value could produce, such as broken syntax.
    WriteText(relative, text);
    try {
      lp::SceneBuilder builder("scenes/Shell.json");
      builder.AddDocument(json::parse(R"({"objects": [{"name": "Level", "components": [{"type": "Settings"}]}]})"));
      lp::TiledMap::Build(builder, (root_ / relative).string(), options_);
      builder.Finish();
    } catch (const lp::LoadError& e) {
      return e.what();
    }
    return "(no error)";
  }

  // Searches the top-level objects only and returns the first match, or null. The vector keeps
  // ownership.
  static lp::GameObject* Root(const std::vector<std::unique_ptr<lp::GameObject>>& roots, const std::string& name) {
    for (const auto& r : roots)
      if (r->name == name) return r.get();
    return nullptr;
  }

  std::filesystem::path root_;
  lp::TiledMap::Options options_;
};

}  // namespace tiled_map_test
