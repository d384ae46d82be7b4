// A map plays as Tiled shows it: offsets, visibility, tile objects, groups' settings, and
// what cannot be shown so is refused with what to do about it.
#include "TiledMapFixture.h"

namespace tiled_map_test {
namespace {

using lp::Vector2;
using lp::Vector3;

// The map's two layers inside one group with these settings.
json Grouped(json map, json group) {
  // group arrives by value, so adding these keys leaves the caller's settings alone. The layers
  // inside then go by names such as "G/Ground".
  group["type"] = "group";
  group["name"] = "G";
  group["layers"] = map["layers"];
  // json::array keeps the single group inside a list, which is the form "layers" needs.
  map["layers"] = json::array({group});
  return map;
}

// In the test tileset gid 1 is the grass and 2 the flower, one more than their tile ids; the
// highest bits carry flip flags. The default size is one tile, 64 x 64 px.
json TileObject(int id, uint32_t gid, double x, double y, double w = 64, double h = 64) {
  return {{"id", id}, {"gid", gid}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

// A point object of class Critter, which the builder turns into a prefab instance under the
// object's name.
json Critter(int id, double x, double y) {
  return {{"id", id}, {"name", "Bob"}, {"type", "Critter"}, {"x", x}, {"y", y}, {"point", true}};
}

std::vector<Vector3> ColliderPositions(const lp::GameObject* layer) {
  std::vector<Vector3> out;
  for (const auto& [centre, size] : BoxesOf(layer)) out.push_back({centre.x, centre.y, 0});
  return out;
}

TEST_F(TiledMapTest, GroupAndLayerOffsetsMoveTilesGroundAndObjectsTogether) {
  // y 192 is the bottom edge of a map three tiles high, so without offsets Bob would stand at (0,
  // 0). The offsets add (64 + 32) / 64 = 1.5 units to the right and 128 / 64 = 2 up.
  json map = Map({Critter(1, 0, 192)});
  // Index 1 is the object layer; index 0 is the tile layer, Ground.
  map["layers"][1]["offsetx"] = 32;
  map = Grouped(map, {{"offsetx", 64}, {"offsety", -128}});
  auto roots = Build(map);
  lp::GameObject* ground = Root(roots, "G/Ground");
  ASSERT_NE(ground, nullptr);
  // 64 px right and 128 px up (Tiled's y points down) is one unit right and two up.
  EXPECT_EQ(ground->transform()->localPosition(), (Vector3{1, 2, 0}));
  // The centres are relative to Ground, so they read the same as on a map without offsets.
  EXPECT_EQ(ColliderPositions(ground), (std::vector<Vector3>{{5, 2, 0}, {3, 0.5f, 0}})) << "they move with the layer";
  // The object layer adds its own 32 px to the group's.
  EXPECT_EQ(Root(roots, "Bob")->transform()->localPosition(), (Vector3{1.5f, 2, 0}));
}

TEST_F(TiledMapTest, ATilesetsTileOffsetMovesItsTilesTheirGroundAndItsTileObjects) {
  // Edits the fixture's tileset file in place. This has to be written back before Build, which
  // reads it.
  json tileset = json::parse(std::ifstream(root_ / "scenes/tilesets/test.tsj"));
  tileset["tileoffset"] = {{"x", 32}, {"y", -64}};
  Write("scenes/tilesets/test.tsj", tileset);
  auto roots = Build(Map({TileObject(1, 2, 64, 128)}));
  lp::GameObject* ground = Root(roots, "Ground");
  // Makes the test fail if the loop below meets no flower at all.
  bool flowerSeen = false;
  for (const DrawnTile& tile : TilesOf(ground))
    if (tile.sprite == "tiles/flower") {
      flowerSeen = true;
      // The flower's cell has its centre at (1.5, 1.5); 32 px right and 64 px up add (0.5, 1).
      EXPECT_EQ(tile.position, (Vector3{2, 2.5f, 0})) << "half a tile right, one up";
    }
  EXPECT_TRUE(flowerSeen);
  // Here the boxes move within the layer, from (5, 2) and (3, 0.5), because the offset belongs to
  // the tiles and not to Ground's transform.
  EXPECT_EQ(ColliderPositions(ground), (std::vector<Vector3>{{5.5f, 3, 0}, {3.5f, 1.5f, 0}}));
  EXPECT_EQ(Root(roots, "Marker 1")->transform()->localPosition(), (Vector3{2, 2, 0}));
}

TEST_F(TiledMapTest, HiddenGroupsLayersAndObjectsAreNotBuiltAndHiddenGroundStillCollides) {
  struct Case {
    const char* what;
    // Takes a map and returns the changed one, so that a case can also wrap it in a group.
    std::function<json(json)> hide;
    bool tilesDrawn, bobBuilt, otherBuilt;
  };
  const Case cases[] = {
      {"all shown", [](json m) { return m; }, true, true, true},
      {"hidden group", [](json m) { return Grouped(m, {{"visible", false}}); }, false, false, false},
      {"hidden object layer", [](json m) { m["layers"][1]["visible"] = false; return m; }, true, false, false},
      {"hidden object", [](json m) { m["layers"][1]["objects"][0]["visible"] = false; return m; }, true, false, true},
  };
  for (const auto& c : cases) {
    // A second, visible object tells hiding one object apart from hiding its whole layer.
    json other = Critter(2, 64, 192);
    other["name"] = "Other";
    auto roots = Build(c.hide(Map({Critter(1, 0, 192), other})));
    // The hidden group puts the layer under "G/"; in the other cases it is at the top.
    lp::GameObject* ground = Root(roots, "Ground") ? Root(roots, "Ground") : Root(roots, "G/Ground");
    ASSERT_NE(ground, nullptr) << c.what;
    EXPECT_EQ(!TilesOf(ground).empty(), c.tilesDrawn) << c.what;
    EXPECT_EQ(ColliderPositions(ground).size(), 2u) << c.what << ": hidden ground is an invisible wall";
    EXPECT_EQ(Root(roots, "Bob") != nullptr, c.bobBuilt) << c.what;
    EXPECT_EQ(Root(roots, "Other") != nullptr, c.otherBuilt) << c.what;
  }

  // Object 3 refers to object 1 through its "target" property. Nothing is built for a hidden
  // object, so the load is refused instead of leaving the reference empty.
  json pointer = {{"id", 3}, {"type", "Critter"}, {"point", true}, {"x", 0}, {"y", 0},
                  {"properties", {Property("target", "object", 1)}}};
  json hidden = Critter(1, 0, 192);
  hidden["visible"] = false;
  std::string error = BuildError(Map({hidden, pointer}));
  EXPECT_NE(error.find("object 3, property 'target': map object 1 is hidden"), std::string::npos) << error;
}

TEST_F(TiledMapTest, ATileObjectWithoutAClassIsDrawnAtItsSizeFlipsAndTurnAsTiledDrawsIt) {
  // Tiled keeps the flips in the top bits of the gid, and the low bits still give the tile.
  const uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u;
  struct Case {
    const char* what;
    json object;
    Vector3 marker;       // the object's bottom centre
    Vector2 pictureCentre;
    Vector2 size;  // the one-unit tile stretched to the object's size
    int flips;
  };
  // A tile object's x, y is its image's bottom left; the flower drawn at x 64, y 128 covers
  // the cell of column 1, row 1, whose centre is (1.5, 1.5).
  json turned = TileObject(1, 2, 64, 128);
  turned["rotation"] = 90;  // clockwise about the bottom left: it now hangs below row 1
  // Stretched: the bottom left is (1, 1) and 128 x 32 px is 2 x 0.5 units, so the bottom centre is
  // (2, 1) and the middle (2, 1.25). Turned: the way from the corner to the bottom centre, (0.5,
  // 0), becomes (0, -0.5), which gives (1, 0.5).
  const Case cases[] = {
      {"as placed", TileObject(1, 2, 64, 128), {1.5f, 1, 0}, {1.5f, 1.5f}, {1, 1}, 0},
      {"stretched", TileObject(1, 2, 64, 128, 128, 32), {2, 1, 0}, {2, 1.25f}, {2, 0.5f}, 0},
      {"flipped both ways", TileObject(1, kFlipX | kFlipY | 2u, 64, 128), {1.5f, 1, 0}, {1.5f, 1.5f}, {1, 1},
       lp::TileEntry::kFlipX | lp::TileEntry::kFlipY},
      {"turned a quarter", turned, {1, 0.5f, 0}, {1.5f, 0.5f}, {1, 1}, 0},
  };
  for (const auto& c : cases) {
    json map = Map({c.object});
    // Anything below 1 would do; it lets the alpha check below see that the layer's setting
    // arrives.
    map["layers"][1]["opacity"] = 0.5;
    auto roots = Build(map);
    // An object without a name goes by "Marker" and its id.
    lp::GameObject* marker = Root(roots, "Marker 1");
    ASSERT_NE(marker, nullptr) << c.what;
    EXPECT_EQ(marker->transform()->localPosition(), c.marker) << c.what;
    lp::GameObject* picture = marker->FindChild("Picture");
    ASSERT_NE(picture, nullptr) << c.what;
    // The world position, because the picture is a child of the marker while the expected centre
    // is given in the map's units.
    Vector3 centre = picture->transform()->position();
    EXPECT_NEAR(centre.x, c.pictureCentre.x, 1e-5) << c.what;
    EXPECT_NEAR(centre.y, c.pictureCentre.y, 1e-5) << c.what;
    Vector3 scale = picture->transform()->localScale();
    EXPECT_EQ((Vector2{scale.x, scale.y}), c.size) << c.what;
    auto* tiles = picture->GetComponent<TileChunk>();
    ASSERT_NE(tiles, nullptr) << c.what;
    ASSERT_EQ(tiles->tiles.size(), 1u) << c.what;
    std::vector<DrawnTile> drawn = {TileOf(*tiles, 0, {0, 0, 0})};
    EXPECT_EQ(drawn[0].sprite, "tiles/flower") << c.what;
    // The tile itself stays at zero; its place and stretch come from the picture's transform.
    EXPECT_EQ(drawn[0].position, (Vector3{0, 0, 0})) << c.what << ": at the picture's middle";
    EXPECT_EQ(drawn[0].flips, c.flips) << c.what;
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.5f) << c.what << ": in the layer's opacity";
    EXPECT_GT(drawn[0].sortingOrder, TilesOf(Root(roots, "Ground")).front().sortingOrder)
        << c.what << ": drawn in its layer's place, over the layer below";
  }
}

TEST_F(TiledMapTest, ATileObjectSitsAtItsTilesetsObjectAlignment) {
  json tileset = json::parse(std::ifstream(root_ / "scenes/tilesets/test.tsj"));
  tileset["objectalignment"] = "center";
  Write("scenes/tilesets/test.tsj", tileset);
  // (96, 96) px is 1.5 tiles from the left and from the top, so the image's middle is (1.5, 3 -
  // 1.5). The marker stands at the bottom centre, half a unit lower, at (1.5, 1).
  auto roots = Build(Map({TileObject(1, 2, 96, 96)}));
  EXPECT_EQ(Root(roots, "Marker 1")->transform()->localPosition(), (Vector3{1.5f, 1, 0}))
      << "x, y is the image's centre: the flower covers the cell of column 1, row 1 again";
}

TEST_F(TiledMapTest, AnImageLayerTakesItsGroupsOffsetOpacityTintAndParallax) {
  // The picture has to exist, because an image layer whose file is missing is refused. 128 x 64 px
  // makes it 2 x 1 units.
  WriteText("assets/sprites/tiles/hills.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 64">)"
                                              R"(<rect width="128" height="64"/></svg>)");
  // Names the component that an image layer gets for its scrolling; the test reads ParallaxSpeed
  // from it below.
  options_.stripComponent = "Strip";
  // Not a whole map, just the "layers" key that Grouped reads.
  json background = {{"layers", {json::parse(R"({"type": "imagelayer", "name": "Hills", "parallaxx": 0.5,
      "image": "../../assets/sprites/tiles/hills.svg", "imagewidth": 128, "imageheight": 64, "offsety": 64})")}}};
  json map = Map(json::array());
  // Takes the finished group out of that wrapper and adds it as the map's third layer.
  map["layers"].push_back(
      Grouped(background, {{"offsetx", 64}, {"opacity", 0.5}, {"tintcolor", "#ff0000"}, {"parallaxx", 0.5}})["layers"][0]);
  auto roots = Build(map);
  lp::GameObject* hills = Root(roots, "G/Hills");
  ASSERT_NE(hills, nullptr);
  // The factors of group and layer multiply, and the speed is what remains of the camera's move: 1
  // - 0.5 x 0.5 = 0.75.
  EXPECT_FLOAT_EQ(hills->GetComponent<Strip>()->ParallaxSpeed, 0.75f) << "0.5 of 0.5: a quarter of the camera's move";
  const auto& first = hills->children().front();
  // The group moves the picture 64 px right and the layer's own offset moves it 64 px down, so its
  // centre goes from (1, 2.5) to (2, 1.5).
  EXPECT_EQ(first->transform()->localPosition(), (Vector3{2, 1.5f, 0})) << "one unit right of its own place";
  lp::Color color = first->GetComponent<TileSprite>()->color;
  EXPECT_EQ(color, (lp::Color{1, 0, 0, 0.5f}));
}

TEST_F(TiledMapTest, TurnedTilesKeepTheirFlagsAndStandInTheirCellsAsTurned) {
  const uint32_t kFlipX = 0x80000000u, kFlipDiagonal = 0x20000000u;
  json tileset = json::parse(std::ifstream(root_ / "scenes/tilesets/test.tsj"));
  // Tile id 2 is gid 3 in the map's data below.
  tileset["tiles"].push_back({{"id", 2}, {"image", "../../assets/sprites/tiles/log.svg"}, {"imagewidth", 128},
                              {"imageheight", 64}});
  Write("scenes/tilesets/test.tsj", tileset);
  json map = Map(json::array());
  map["layers"][0]["data"][0] = kFlipDiagonal | kFlipX | 2u;  // the flower a quarter turned clockwise
  // Index 7 is column 1 of row 1 in a map six tiles wide. The log replaces the flower that stood
  // there, which leaves the one at index 0 as the only flower.
  map["layers"][0]["data"][7] = kFlipDiagonal | 3u;           // the log, two tiles wide, stood up
  map["layers"][0]["data"][8] = 0;
  auto roots = Build(map);
  std::map<std::string, DrawnTile> byCell;
  // Keyed by sprite, so tiles that share a sprite overwrite each other; that is no loss for flower
  // and log, which occur once each.
  for (const DrawnTile& tile : TilesOf(Root(roots, "Ground"))) byCell[tile.sprite] = tile;
  EXPECT_EQ(byCell["tiles/flower"].flips, lp::TileEntry::kFlipDiagonal | lp::TileEntry::kFlipX);
  EXPECT_EQ(byCell["tiles/flower"].position, (Vector3{0.5f, 2.5f, 0}));
  EXPECT_EQ(byCell["tiles/log"].flips, lp::TileEntry::kFlipDiagonal);
  // The cell's bottom left is (1, 1). Stood up, the log is 1 x 2 units and reaches upwards from
  // there, so its middle is (1.5, 2).
  EXPECT_EQ(byCell["tiles/log"].position, (Vector3{1.5f, 2, 0})) << "one tile wide and two high, on its cell";
}

TEST_F(TiledMapTest, ATileLayerTakesItsOwnAndItsGroupsOpacityAndTint) {
  json map = Map(json::array());
  // Tiled writes the alpha first: 80 is the alpha and ffff00 the colour.
  map["layers"][0]["tintcolor"] = "#80ffff00";  // yellow, half transparent
  map = Grouped(map, {{"opacity", 0.5}});
  auto roots = Build(map);
  // The group's 0.5 multiplies the tint's own alpha of 128 / 255, which makes about 0.25.
  for (const DrawnTile& tile : TilesOf(Root(roots, "G/Ground")))
    EXPECT_EQ(tile.color, (lp::Color{1, 1, 0, 0.5f * 128 / 255})) << tile.sprite;
}

TEST_F(TiledMapTest, AnAnimatedTileIsDrawnWithItsFramesInALayerAndAsAnObject) {
  json tileset = json::parse(std::ifstream(root_ / "scenes/tilesets/test.tsj"));
  // Tile 0 is the grass: it shows itself for 100 ms, then the flower for 250 ms.
  tileset["tiles"][0]["animation"] = {{{"tileid", 0}, {"duration", 100}}, {{"tileid", 1}, {"duration", 250}}};
  Write("scenes/tilesets/test.tsj", tileset);
  auto roots = Build(Map({TileObject(1, 1, 64, 128)}));
  const std::vector<std::pair<std::string, int>> frames = {{"tiles/grass", 100}, {"tiles/flower", 250}};
  int animated = 0;
  for (const DrawnTile& tile : TilesOf(Root(roots, "Ground"))) {
    // The flower serves as a frame of the grass but has no animation of its own to compare.
    if (tile.sprite == "tiles/flower") continue;
    EXPECT_EQ(tile.frames, frames);
    ++animated;
  }
  // The count also fails the test if the loop compared nothing.
  EXPECT_EQ(animated, 10) << "every grass tile";
  auto* picture = Root(roots, "Marker 1")->FindChild("Picture")->GetComponent<TileChunk>();
  EXPECT_EQ(TileOf(*picture, 0, {0, 0, 0}).frames, frames);

  // Each entry spoils one thing in an animation of a single frame: a tile id that the tileset
  // lacks, or a duration below 1.
  const std::pair<json, const char*> broken[] = {
      {{{{"tileid", 9}, {"duration", 100}}}, "frame tile 9 is not an image of the tileset"},
      {{{{"tileid", 1}, {"duration", 0}}}, "\"duration\" must be a whole number from 1"},
  };
  for (const auto& [animation, expected] : broken) {
    tileset["tiles"][0]["animation"] = animation;
    Write("scenes/tilesets/test.tsj", tileset);
    // A map without objects is enough to bring the error out.
    std::string error = BuildError(Map(json::array()));
    EXPECT_NE(error.find("tile 0, animation"), std::string::npos) << error;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

TEST_F(TiledMapTest, WhatTheGameCannotShowAsTiledDoesIsRefusedSayingWhatToDo) {
  struct Case {
    const char* what;
    // Edits the map in place; a case may also replace it whole, as the group with parallax does.
    std::function<void(json&)> change;
    const char* expected;
  };
  // Id 7 and the name have to turn up in the messages, so that the object can be found in Tiled.
  // Cases that overwrite the object keep the id but drop the name, and expect "object 7" alone.
  json bob = Critter(7, 64, 128);
  const Case cases[] = {
      {"small tiles", [](json& m) { m["tilewidth"] = m["tileheight"] = 32; },
       "the map's tiles are 32 x 32 px; they must be 64 x 64"},
      {"a tile layer with parallax", [](json& m) { m["layers"][0]["parallaxx"] = 0.5; },
       "layer 'Ground': tiles do not scroll at their own speed"},
      {"objects in a group with parallax", [](json& m) { m = Grouped(m, {{"parallaxy", 0.5}}); },
       "layer 'G/Ground': tiles do not scroll"},
      {"an object layer with parallax", [](json& m) { m["layers"][1]["parallaxx"] = 2; },
       "layer 'Objects': objects do not scroll at their own speed"},
      {"a turned prefab", [](json& m) { m["layers"][1]["objects"][0]["rotation"] = 30; },
       "object 7 'Bob': a prefab is not turned: set the object's rotation to 0"},
      {"a flipped prefab tile object",
       [](json& m) { m["layers"][1]["objects"][0] = {{"id", 7}, {"type", "Critter"}, {"gid", 0x80000002u}, {"x", 0}, {"y", 64}}; },
       "object 7: a prefab is not flipped"},
      {"a resized prefab tile object",
       [](json& m) {
         // Twice as wide as the tile: the size is what gets this one refused, since class and gid
         // are valid.
         m["layers"][1]["objects"][0] = {{"id", 7}, {"type", "Critter"}, {"gid", 2}, {"x", 0}, {"y", 64}, {"width", 128}, {"height", 64}};
       },
       "object 7: a prefab keeps its own size: give the tile object the tile's size (64 x 64 px) again"},
      {"a prefab in a translucent layer", [](json& m) { m["layers"][1]["opacity"] = 0.5; },
       "object 7 'Bob': a layer's opacity and tint do not reach prefabs"},
      {"a diagonal flip on a tile object",
       [](json& m) { m["layers"][1]["objects"][0] = TileObject(7, 0x20000002u, 0, 64); },
       "object 7: a tile object cannot be flipped diagonally"},
      {"an image that is not where the map says",
       [](json& m) {
         // The Hills layer above reaches its picture with "../../"; with one step up the path
         // leads to no file.
         m["layers"].push_back({{"type", "imagelayer"}, {"name", "Far"}, {"image", "../assets/sprites/far.svg"}});
       },
       "layer 'Far': no image at '../assets/sprites/far.svg' (paths are read from the map's folder). Tiled 1.8 keeps"},
      {"a tint that is not a colour", [](json& m) { m["layers"][0]["tintcolor"] = "red"; },
       "layer 'Ground': \"tintcolor\" must be a colour"},
  };
  for (const auto& c : cases) {
    // A fresh map for each case, so that one change does not carry over into the next.
    json map = Map(json::array({bob}));
    c.change(map);
    std::string error = BuildError(map);
    EXPECT_NE(error.find("test.tmj: "), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(TiledMapTest, ATmxMapIsRefusedWithHowToSaveItAsJson) {
  const char* tmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" width="6" height="3" tilewidth="64" tileheight="64">
</map>)";
  // The second file has the ending of a JSON map but XML inside, so the ending alone cannot
  // decide; the content has to be looked at.
  for (const char* file : {"scenes/levels/7.tmx", "scenes/levels/renamed.tmj"}) {
    std::string error = BuildErrorOfFile(file, tmx);
    EXPECT_NE(error.find(std::string(file) + ": a TMX (XML) map; the game reads Tiled's JSON maps: save it in Tiled "
                                             "with File > Save As as a JSON map (*.tmj)"),
              std::string::npos)
        << error;
  }
}

}  // namespace
}  // namespace tiled_map_test
