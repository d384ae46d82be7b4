/*
 * Builds maps through the fixture and checks either the scene that comes out or the exact words of
 * the load error. The expected positions rest on one conversion: 64 pixels make one unit, and y is
 * turned over, so the map's bottom left corner is (0, 0) and the top of a three-row map is at y =
 * 3. Tests of variations keep a table of cases, each with a function that edits the JSON, and
 * start every case from a new map so that one change can't leak into the next. Error checks search
 * for a part of the message, which leaves its remaining words free to change.
 */
#include "TiledMapFixture.h"

namespace tiled_map_test {
namespace {

// Four step tiles and six floor tiles must merge into two boxes. The step can't grow down into the
// floor, whose row is six cells wide and not two.
TEST_F(TiledMapTest, SolidTilesBecomeFewMergedBoxesOnOneObjectOnTheGroundLayer) {
  auto roots = Build(Map(json::array()));
  lp::GameObject* ground = Root(roots, "Ground");
  ASSERT_NE(ground, nullptr);
  std::vector<std::pair<lp::Vector2, lp::Vector2>> boxes = BoxesOf(ground);
  EXPECT_EQ(TilesOf(ground).size(), 11u);  // ten grass tiles and one flower
  // The step (columns 4-5, rows 0-1) and the floor (row 2): the flower is not solid.
  ASSERT_EQ(boxes.size(), 2u);
  // The step spans x 4 to 6 and y 1 to 3, which gives the centre (5, 2). It comes first because
  // its rows are above the floor's.
  EXPECT_EQ(boxes[0].first, (lp::Vector2{5, 2}));
  EXPECT_EQ(boxes[0].second, (lp::Vector2{2, 2}));
  // The floor is the bottom row, y 0 to 1 across all six columns, so its centre is (3, 0.5).
  EXPECT_EQ(boxes[1].first, (lp::Vector2{3, 0.5f}));
  EXPECT_EQ(boxes[1].second, (lp::Vector2{6, 1}));
}

TEST_F(TiledMapTest, TilesAreDrawnAtTheirCellsWithTheirSprites) {
  auto roots = Build(Map(json::array()));
  lp::GameObject* ground = Root(roots, "Ground");
  ASSERT_NE(ground, nullptr);
  // Without this flag the test would pass when no flower is drawn at all, as the check inside the
  // loop would never run.
  bool flowerSeen = false;
  for (const DrawnTile& tile : TilesOf(ground))
    if (tile.sprite == "tiles/flower") {
      flowerSeen = true;
      // The flower is in column 1, row 1 from the top: x = 1 + 0.5, y = 3 - 1 - 0.5.
      EXPECT_EQ(tile.position, (lp::Vector3{1.5f, 1.5f, 0}));
    }
  EXPECT_TRUE(flowerSeen);
}

// Covers the split of a layer into chunks and the flip flags, which a map stores in the top bits
// of the tile number. The runtime entry has flags of its own, so the checks use the TileEntry
// constants and not the local ones.
TEST_F(TiledMapTest, ALongLayerIsAFewChunksOfTilesEachInItsCellsWithItsFlips) {
  // 40 x 20 cells: a floor on the bottom row, a flipped flower at the top left, a
  // grass tile flipped both ways on the 17th column of the 17th row.
  const uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u;
  const int width = 40, height = 20;
  json data = json::array();
  for (int i = 0; i < width * height; ++i) data.push_back(0);
  // The bottom row fills the entries 760 to 799 of the 800.
  for (int column = 0; column < width; ++column) data[(height - 1) * width + column] = 1;
  // With the flag the number is 0x80000002, too large for a signed 32-bit int, so the constants
  // are unsigned.
  data[0] = kFlipX | 2u;
  // Entry 16 * 40 + 16 = 656, one cell past a chunk boundary in both directions, so a position
  // measured from the wrong origin would show.
  data[16 * width + 16] = kFlipX | kFlipY | 1u;
  json map = Map(json::array());
  // The size is held by both the map and its layer, and the data must have width times height
  // entries, so all of them change together.
  map["width"] = width;
  map["height"] = height;
  map["layers"][0]["width"] = width;
  map["layers"][0]["height"] = height;
  map["layers"][0]["data"] = data;
  auto roots = Build(map);
  lp::GameObject* ground = Root(roots, "Ground");
  ASSERT_NE(ground, nullptr);

  int chunks = 0;
  // Adds one for each child with a chunk; the object holding the boxes adds nothing. The grass
  // tile at column 16, row 16 shares the chunk of the floor's columns 16 to 31, so it makes no
  // chunk of its own.
  for (const auto& child : ground->children()) chunks += child->GetComponent<TileChunk>() != nullptr;
  // The floor crosses three chunks of 16 columns; the top rows hold only the flower.
  EXPECT_EQ(chunks, 4);
  std::vector<DrawnTile> tiles = TilesOf(ground);
  // Forty floor tiles plus the two flipped ones; empty cells leave no entries.
  ASSERT_EQ(tiles.size(), static_cast<size_t>(width + 2));
  int floor = 0;
  for (const DrawnTile& tile : tiles) {
    // Turns a tile's centre back into its cell: y = 0.5 gives row 19 and y = 19.5 gives row 0.
    // Halves are exact in a float, so the comparisons below can use ==.
    float column = tile.position.x - 0.5f, rowFromTop = height - 0.5f - tile.position.y;
    if (rowFromTop == height - 1) {
      ++floor;
      EXPECT_EQ(tile.sprite, "tiles/grass");
      EXPECT_EQ(tile.flips, 0);
    } else if (rowFromTop == 0) {
      EXPECT_EQ(column, 0);
      EXPECT_EQ(tile.sprite, "tiles/flower");
      EXPECT_EQ(tile.flips, lp::TileEntry::kFlipX);
    } else {
      // Whatever is neither in the floor nor in the top row has to be the one grass tile flipped
      // both ways.
      EXPECT_EQ(column, 16);
      EXPECT_EQ(rowFromTop, 16);
      EXPECT_EQ(tile.flips, lp::TileEntry::kFlipX | lp::TileEntry::kFlipY);
    }
  }
  // Together with the total above, this leaves exactly two tiles for the other branches.
  EXPECT_EQ(floor, width);
}

// The properties use three ways to address a field: its name alone, "Component.field", and
// "Child/Component.field". Bob's target is the id of an object listed after him, so a reference
// must work before its object has been read.
TEST_F(TiledMapTest, ObjectsBecomePrefabInstancesWithTheirPropertiesAndReferences) {
  json objects = {
      {{"id", 1}, {"name", "Bob"}, {"type", "Critter"}, {"x", 128}, {"y", 128}, {"width", 64}, {"height", 64},
       {"properties",
        {Property("speed", "float", 2.5), Property("Critter.tint", "color", "#80ff0000"),
         Property("Eye/Critter.range", "string", "[3, 4]"), Property("target", "object", 2)}}},
      {{"id", 2}, {"name", "Goal"}, {"point", true}, {"x", 320}, {"y", 32}},
      {{"id", 3}, {"class", "Critter"}, {"x", 0}, {"y", 64}, {"point", true}}};
  auto roots = Build(Map(objects));
  // Bob's rectangle starts at x 128 and is 64 wide, so its middle is 160 pixels or 2.5 units. Its
  // lower edge is at 128 + 64 = 192 pixels, the bottom of the map, so y is 0.
  lp::GameObject* bob = Root(roots, "Bob");
  lp::GameObject* goal = Root(roots, "Goal");
  ASSERT_NE(bob, nullptr);
  ASSERT_NE(goal, nullptr);
  // A rectangle is anchored at its bottom centre, a point at itself; y points up.
  EXPECT_EQ(bob->transform()->localPosition(), (lp::Vector3{2.5f, 0, 0}));
  // 320 / 64 = 5 across; 32 pixels down is half a unit below the top, so y = 3 - 0.5.
  EXPECT_EQ(goal->transform()->localPosition(), (lp::Vector3{5, 2.5f, 0}));
  auto* critter = bob->GetComponent<Critter>();
  EXPECT_FLOAT_EQ(critter->speed, 2.5f);
  // The colour is written alpha first: in "#80ff0000", 80 is the alpha (128 of 255) and ff the
  // red.
  EXPECT_FLOAT_EQ(critter->tint.r, 1);
  EXPECT_NEAR(critter->tint.a, 128.f / 255.f, 1e-6);
  EXPECT_EQ(critter->target, goal);
  EXPECT_EQ(bob->FindChild("Eye")->GetComponent<Critter>()->range, (lp::Vector2{3, 4}));
  // The `class` field names the prefab as `type` does; an unnamed copy keeps the prefab's name.
  lp::GameObject* byClass = Root(roots, "Critter");
  ASSERT_NE(byClass, nullptr);
  // 64 pixels down is one unit below the top: 3 - 1 = 2.
  EXPECT_EQ(byClass->transform()->localPosition(), (lp::Vector3{0, 2, 0}));
}

// Two components have `speed`, on Trigger and on Spare. Body has no such field itself, but the
// search goes down into its child before it moves on to Body's sibling, so Trigger wins.
TEST_F(TiledMapTest, APlainPropertyReachesTheFirstComponentWithThatFieldBelowThePrefabsRoot) {
  // A block: its settings sit on the trigger below its body, not on the holder.
  WriteText("scenes/prefabs/Block.json", R"({"name": "Block", "children": [
      {"name": "Body", "components": [{"type": "TileBox"}],
       "children": [{"name": "Trigger", "components": [{"type": "Critter"}]}]},
      {"name": "Spare", "components": [{"type": "Critter"}]}]})");
  json objects = {{{"id", 1}, {"name", "B"}, {"type", "Block"}, {"x", 64}, {"y", 64}, {"point", true},
                   {"properties", {Property("speed", "float", 4), Property("size", "string", "[2, 1]")}}}};
  auto roots = Build(Map(objects));
  lp::GameObject* block = Root(roots, "B");
  ASSERT_NE(block, nullptr);
  EXPECT_FLOAT_EQ(block->FindChild("Body/Trigger")->GetComponent<Critter>()->speed, 4) << "depth first, in child order";
  // Still the default of 1: the search stops at the first match instead of setting every one.
  EXPECT_FLOAT_EQ(block->FindChild("Spare")->GetComponent<Critter>()->speed, 1);
  // `size` exists only on Body's box, so each plain property is searched for separately.
  EXPECT_EQ(block->FindChild("Body")->GetComponent<TileBox>()->size, (lp::Vector2{2, 1}));
}

// The levelNumber and isWater values come from the fixture's map; only the two properties added
// here are new. "Settings.speed" needs no entry in the options because it names the component and
// the field itself.
TEST_F(TiledMapTest, MapPropertiesSetTheFieldsTheyNameInTheScene) {
  json map = Map(json::array());
  map["properties"].push_back(Property("look", "string", "ice"));
  map["properties"].push_back(Property("Settings.speed", "float", 2.5));
  auto roots = Build(map);
  const Settings* settings = Root(roots, "Level")->GetComponent<Settings>();
  EXPECT_EQ(settings->levelNumber, 4);
  EXPECT_TRUE(settings->isWater);
  EXPECT_EQ(settings->sky, "#cdeeff") << "a look stands for its colour";
  EXPECT_FLOAT_EQ(settings->speed, 2.5f);
}

// Map properties are refused rather than ignored, so a misspelt name shows up as an error. The
// first expected text breaks off after "levelNumber, " so that it need not list every setting.
TEST_F(TiledMapTest, AMapPropertyThatSetsNothingOrABadValueNamesTheMapAndTheProperty) {
  struct Case {
    json property;
    const char* expected;
  };
  const Case cases[] = {
      {Property("levelNumbr", "int", 3), "map property 'levelNumbr': not a setting of this map (levelNumber, "},
      {Property("look", "string", "candy"), "map property 'look': unknown value \"candy\" (one of: green ice)"},
      {Property("levelNumber", "int", 61),
       "map property 'levelNumber', Settings.levelNumber: expected a number from 1 to 60, got 61"},
      // A reference resolves once the whole scene is built, and still blames the map.
      {Property("Settings.spot", "string", "Nowhere"), "map property 'Settings.spot', Settings.spot: no object 'Nowhere'"},
      {Property("Boss.health", "int", 3), "map property 'Boss.health': the scene the map is built into has no Boss"},
  };
  for (const auto& c : cases) {
    json map = Map(json::array());
    // Map already holds a valid levelNumber of 4, so in the case of 61 the name occurs twice, and
    // the later one must be checked too.
    map["properties"].push_back(c.property);
    std::string error = BuildError(map);
    // The file name is joined to the expected text, so the message must go straight from the map
    // to the property at fault.
    EXPECT_NE(error.find("test.tmj: " + std::string(c.expected)), std::string::npos) << error;
  }
}

// Builds the map once with the reference and once without it; the first build shows that nothing
// else about the object is wrong.
TEST_F(TiledMapTest, ARequiredReferenceLeftEmptyOnAMapObjectNamesTheMapTheObjectAndTheField) {
  json wired = {{"id", 7}, {"name", "Arrow"}, {"type", "Pointer"}, {"point", true}, {"x", 32}, {"y", 64},
                {"properties", {Property("target", "object", 8)}}};
  json marker = {{"id", 8}, {"name", "Spot"}, {"point", true}, {"x", 96}, {"y", 64}};
  auto roots = Build(Map({wired, marker}));
  EXPECT_EQ(Root(roots, "Arrow")->GetComponent<Pointer>()->target, Root(roots, "Spot"));

  // The marker stays in the map, so the missing property is the only difference between the two
  // builds.
  wired.erase("properties");
  std::string error = BuildError(Map({wired, marker}));
  EXPECT_NE(error.find("test.tmj: object 'Arrow', Pointer.target: required, but nothing is wired to it"),
            std::string::npos)
      << error;
}

// Drawing and colliding are decided separately: a hidden layer keeps its two boxes but draws
// nothing. The layer's own `solid` overrides that of its tiles in both directions. When it is
// true, the flower gets a third box, as the floor below it is wider and can't merge with it.
TEST_F(TiledMapTest, LayerSettingsDecideWhatIsDrawnAndWhatCollides) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    int sprites;
    int boxes;
  };
  const Case cases[] = {
      {"as drawn", [](json&) {}, 11, 2},
      {"hidden layer: colliders only", [](json& layer) { layer["visible"] = false; }, 0, 2},
      {"solid = false: decoration", [](json& layer) { layer["properties"] = {Property("solid", "bool", false)}; }, 11, 0},
      {"solid = true: the flower too",
       [](json& layer) { layer["properties"] = {Property("solid", "bool", true)}; }, 11, 3},
  };
  for (const auto& c : cases) {
    json map = Map(json::array());
    // Layer 0 is the ground. The edit is made on a new map each time, before the build.
    c.change(map["layers"][0]);
    auto roots = Build(map);
    int sprites = static_cast<int>(TilesOf(Root(roots, "Ground")).size());
    int boxes = static_cast<int>(BoxesOf(Root(roots, "Ground")).size());
    EXPECT_EQ(sprites, c.sprites) << c.what;
    EXPECT_EQ(boxes, c.boxes) << c.what;
  }
}

TEST_F(TiledMapTest, ARepeatedImageLayerCoversTheMapFromItsOffset) {
  // The viewBox of 128 x 64 is the same size the first layer below states outright, so both forms
  // must give the same scene.
  WriteText("assets/sprites/tiles/hills.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 64">)"
                                              R"(<rect width="128" height="64"/></svg>)");
  // Tiled writes the image size and "repeatx" itself; older versions write neither, so
  // the size comes from the SVG and the repeat from a custom property.
  const char* layers[] = {
      R"({"type": "imagelayer", "name": "Hills", "image": "../../assets/sprites/tiles/hills.svg",
          "imagewidth": 128, "imageheight": 64, "offsety": 64, "repeatx": true})",
      R"({"type": "imagelayer", "name": "Hills", "image": "../../assets/sprites/tiles/hills.svg", "offsety": 64,
          "properties": [{"name": "repeatx", "type": "bool", "value": true}]})",
  };
  for (const char* layer : layers) {
    json map = Map(json::array());
    // Goes in front of the ground in the list, because layers are drawn in list order, the first
    // one at the back.
    map["layers"].insert(map["layers"].begin(), json::parse(layer));
    auto roots = Build(map);
    lp::GameObject* hills = Root(roots, "Hills");
    ASSERT_NE(hills, nullptr) << layer;
    ASSERT_EQ(hills->children().size(), 3u) << layer;  // 2 units wide, across a map 6 units wide
    const auto& first = hills->children().front();
    // Each copy is 2 x 1 units. The offset of 64 pixels puts the top at y = 2, so the first copy's
    // centre is (1, 1.5).
    EXPECT_EQ(first->transform()->localPosition(), (lp::Vector3{1, 1.5f, 0})) << layer;
    auto* sprite = first->GetComponent<TileSprite>();
    EXPECT_EQ(sprite->sprite.name, "tiles/hills");
    // Strictly less: with equal orders nothing would fix which of the two is drawn on top.
    EXPECT_LT(sprite->sortingOrder, TilesOf(Root(roots, "Ground")).front().sortingOrder)
        << "drawn behind the layers above it";
  }
}

// Each case breaks a valid map in one place and expects a message that leads to that place. The
// number cases sit just past a limit: 0x10000000 is 268435455 + 1, 4294967296 is one more than 32
// bits hold, and 2147483648 is one more than an int holds. A map of 100000 x 100000 is refused for
// its product, ten billion tiles, and not for either side.
TEST_F(TiledMapTest, BrokenMapsNameTheFileAndThePlaceAtFault) {
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* expected;
  };
  // Becomes object 0 of layer 1, the place the cases edit. Its id and name appear in the messages
  // as "object 7 'Bob'". When a name can't be used, as with a layer named 5, the message counts
  // instead, from 1: "layer 1" is index 0.
  json critter = {{"id", 7}, {"name", "Bob"}, {"type", "Critter"}, {"x", 0}, {"y", 0}};
  const Case cases[] = {
      {"missing prefab", [](json& m) { m["layers"][1]["objects"][0]["type"] = "Dragon"; },
       "layer 'Objects', object 7 'Bob': prefab 'Dragon'"},
      {"unknown field", [](json& m) { m["layers"][1]["objects"][0]["properties"] = {Property("wings", "int", 2)}; },
       "layer 'Objects', object 7 'Bob': property 'wings': no component of the prefab has that field"},
      {"bad field value",
       [](json& m) { m["layers"][1]["objects"][0]["properties"] = {Property("speed", "string", "fast")}; },
       "layer 'Objects', object 7 'Bob', Critter.speed: expected a number"},
      {"bad reference, found once the scene is built",
       [](json& m) { m["layers"][1]["objects"][0]["properties"] = {Property("Critter.target", "string", "Nobody")}; },
       "layer 'Objects', object 7 'Bob', Critter.target: no object 'Nobody'"},
      {"dangling reference",
       [](json& m) { m["layers"][1]["objects"][0]["properties"] = {Property("target", "object", 99)}; },
       "no map object with id 99"},
      {"unknown tile", [](json& m) { m["layers"][0]["data"][0] = 9; },
       "layer 'Ground', tile at column 0 row 0: tile 9 is in no tileset"},
      {"compressed data", [](json& m) { m["layers"][0]["encoding"] = "base64"; }, "layer 'Ground': tile data must be"},
      {"infinite", [](json& m) { m["infinite"] = true; }, "infinite maps are not supported"},
      {"not a map", [](json& m) { m["type"] = "tileset"; }, "not a Tiled map"},
      {"short data", [](json& m) { m["layers"][0]["data"].erase(0); }, "expected 18 tiles"},
      {"a position that is not a number", [](json& m) { m["layers"][1]["objects"][0]["x"] = "left"; },
       "layer 'Objects', object 7 'Bob': \"x\" must be a number"},
      {"a layer that is not an object", [](json& m) { m["layers"].push_back(json::array()); },
       "a layer must be an object"},
      // Values of the wrong kind name the key, not the JSON library's words.
      {"a flag that is a number", [](json& m) { m["layers"][0]["visible"] = 1; },
       "layer 'Ground': \"visible\" must be true or false"},
      {"a layer name that is a number", [](json& m) { m["layers"][0]["name"] = 5; },
       "layer 1: \"name\" must be a string"},
      {"a class that is a list", [](json& m) { m["layers"][1]["objects"][0]["type"] = json::array({"Critter"}); },
       "layer 'Objects', object 7 'Bob': \"type\" must be a string"},
      // Ids and sizes are checked where they are read (a firstgid of -2^31 overflowed).
      {"the lowest firstgid", [](json& m) { m["tilesets"][0]["firstgid"] = INT32_MIN; },
       "a tileset entry: \"firstgid\" must be a whole number from 1 to 268435455, not -2147483648"},
      {"a firstgid of 0", [](json& m) { m["tilesets"][0]["firstgid"] = 0; }, "\"firstgid\" must be a whole number"},
      {"a firstgid among the flag bits", [](json& m) { m["tilesets"][0]["firstgid"] = 0x10000000; },
       "\"firstgid\" must be a whole number"},
      {"a tile id beyond 32 bits", [](json& m) { m["layers"][0]["data"][2] = 4294967296u; },
       "layer 'Ground', tile 3 of \"data\": a tile id must be a whole number from 0 to 4294967295"},
      {"an object id beyond an int", [](json& m) { m["layers"][1]["objects"][0]["id"] = 2147483648u; },
       "layer 'Objects', an object: \"id\" must be a whole number from 1 to 2147483647"},
      {"a negative object gid", [](json& m) { m["layers"][1]["objects"][0]["gid"] = -1; },
       "object 7 'Bob': a tile id must be a whole number"},
      {"a map wider than any", [](json& m) { m["width"] = INT32_MAX; }, "\"width\" must be a whole number from 1 to"},
      {"a map of too many tiles", [](json& m) { m["width"] = m["height"] = 100000; }, "the map has more than"},
      {"a position beyond a float", [](json& m) { m["layers"][1]["objects"][0]["y"] = 1e308; },
       "object 7 'Bob': \"y\" must be a number within"},
      // A name holding a terminal's escape sequence is shown, not obeyed.
      {"a control character in a name",
       [](json& m) {
         // The hex escape ends at '[', which is not a hex digit, so the name starts with a single
         // escape character. The expected text doubles its backslashes, because the message must
         // spell the character out as visible text.
         m["layers"][0]["name"] = "\x1b[2JGround";
         m["layers"][0]["type"] = "weird\x07";
       },
       "layer '\\x1b[2JGround': unknown layer type 'weird\\x07'"},
  };
  for (const auto& c : cases) {
    json map = Map(json::array({critter}));
    // Works on a map built for this case alone, so faults never add up and the message can come
    // only from this one.
    c.breakIt(map);
    std::string error = BuildError(map);
    // Checked apart from the expected text, since many of those texts start further into the
    // message than right after the file name.
    EXPECT_NE(error.find("test.tmj"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    // Holds for every case: no raw escape character may reach the message, even when the name it
    // quotes contains one.
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace tiled_map_test
