/*
 * Loads the objects tileset from the source tree, places one object for each of its tiles in a
 * single level, and compares every placed object with the type and properties its tile declares.
 * The expected values come from the tileset itself, so a changed setting needs no change here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"
#include "game/world/BreakableBlock.h"
#include "game/world/CollectableCoin.h"
#include "game/world/RewardBox.h"

namespace leapling::testing {
namespace {

// Every tile of the designers' objects tileset, placed as a tile object, is the object it
// shows with the settings it carries.
TEST(ObjectsTilesetTest, EveryTileOfTheObjectsTilesetPlacesItsKindWithItsSettings) {
  std::string source = std::string(LEAPLING_SOURCE_DIR) + "/scenes/tilesets/objects.tsj";
  nlohmann::json tileset = nlohmann::json::parse(std::ifstream(source));
  const nlohmann::json& tiles = tileset["tiles"];
  LevelMap map = LevelMap::OnFloor("..H.....................................");
  int first = map.AddTileset(source, static_cast<int>(tiles.size()));
  // AddTileset returns the id of the first tile and the others follow in order. Objects stand two
  // units apart, with their left edge at 4 + 2 * i; half their width of one unit puts the centre
  // of tile 3 at x 10.5.
  for (size_t i = 0; i < tiles.size(); ++i)
    map.AddObject({{"name", "Tile " + std::to_string(i)}, {"gid", first + static_cast<int>(i)},
                   {"x", 4 * 64 + 128 * static_cast<int>(i)}, {"y", 5 * 64}, {"width", 64}, {"height", 64}});
  LevelWorld level(map);
  for (size_t i = 0; i < tiles.size(); ++i) {
    std::string kind = tiles[i]["type"];
    lp::GameObject& placed = level.Object("Tile " + std::to_string(i));
    SCOPED_TRACE("tile " + std::to_string(i) + ", " + kind);
    EXPECT_FLOAT_EQ(placed.transform()->position().x, 4.5f + 2 * static_cast<float>(i)) << "at its bottom centre";
    if (kind == "BreakableBlock") {
      // The look is read from the tile's first property, so it has to stay first in the list.
      EXPECT_EQ(placed.GetComponentInChildren<BreakableBlock>()->world, tiles[i]["properties"][0]["value"]);
    } else if (kind == "RewardBox") {
      RewardBox& box = *placed.GetComponentInChildren<RewardBox>();
      for (const auto& p : tiles[i]["properties"]) {
        if (p["name"] == "knocksLeft") {
          EXPECT_EQ(box.knocksLeft, p["value"]);
        } else if (p["name"] == "appearance") {
          // A box tile that carries an appearance at all starts hidden, whatever the value.
          EXPECT_TRUE(box.isHidden);
        }
      }
    } else if (kind == "CollectableCoin") {
      EXPECT_NE(placed.GetComponent<CollectableCoin>(), nullptr);
    } else {
      // All remaining types are taken for enemies, so a tile of a new kind fails here until it
      // gets its own branch.
      Monster* monster = placed.GetComponentInChildren<Monster>();
      ASSERT_NE(monster, nullptr);
      EXPECT_STREQ(monster->TypeName(), kind.c_str());
    }
  }
}

}  // namespace
}  // namespace leapling::testing
