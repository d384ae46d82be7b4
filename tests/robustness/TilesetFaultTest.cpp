// A tileset file with a value of the wrong kind is refused naming the tileset, not only
// the map that uses it.
#include <gtest/gtest.h>

#include "DataSandbox.h"
#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"

namespace {

// The source is relative to the map's own folder, so from scenes/levels it leads to
// scenes/tilesets/bad.tsj, the path the test writes to. With no layers in the map, the tileset is
// what Build has to refuse.
constexpr const char* kMap = R"({"type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 1, "height": 1, "tilewidth": 64, "tileheight": 64,
  "tilesets": [{"firstgid": 1, "source": "../tilesets/bad.tsj"}], "layers": []})";

TEST(TilesetFaultTest, AWronglyTypedValueNamesTheTilesetFile) {
  lp::robustness::DataSandbox sandbox({});
  sandbox.Create("scenes/levels/small.tmj", kMap);
  // Each expected text starts at the end of the file name, so one search pins the file, the tile
  // and the key together. The tile with id -1 has no usable number, hence "a tile" instead of
  // "tile -1".
  const std::pair<const char*, const char*> tilesets[] = {
      {R"({"name": 7, "tiles": []})", "bad.tsj': \"name\" must be a string"},
      {R"({"tiles": [{"id": 0, "class": ["Coin"]}]})", "bad.tsj', tile 0: \"class\" must be a string"},
      {R"({"tiles": [{"id": 0, "imagewidth": "wide"}]})", "bad.tsj', tile 0: \"imagewidth\" must be a number"},
      {R"({"tilewidth": null, "tiles": [{"id": 0}]})", "bad.tsj': \"tilewidth\" must be a number"},
      {R"({"tiles": [{"id": -1}]})", "bad.tsj', a tile: \"id\" must be a whole number from 0"},
  };
  for (const auto& [tileset, expected] : tilesets) {
    SCOPED_TRACE(tileset);
    // The map stays as written; the tileset at this path changes with each case.
    sandbox.Create("scenes/tilesets/bad.tsj", tileset);
    lp::SceneBuilder builder("small");
    try {
      lp::TiledMap::Build(builder, sandbox.PathOf("scenes/levels/small.tmj"), {});
      ADD_FAILURE() << "accepted";
    } catch (const lp::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("small.tmj: tileset '"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
