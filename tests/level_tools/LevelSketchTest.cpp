// A level drawn as text becomes a map that loads, passes the lint, and has its ground's
// edges, pipes and furniture where the sketch shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "game/world/ScrollingBackground.h"
#include "support/GameProcess.h"
#include "support/LevelWorld.h"
#include "support/TemporaryFolder.h"
#include "tools/levellint/LevelLint.h"
#include "tools/levelsketch/LevelSketch.h"

namespace leapling::tools {
namespace {

using nlohmann::json;

// Columns and rows count from 0: the gap in the ground is columns 7 to 9, the pipe's pair is in 13
// and 14, '%' in 16 and the flag in 22. The first test reads its indices off this drawing, so
// moving a character means changing them too.
const char* const kSketch = R"(# a short green run
look green
levelNumber 4
GameSecAllowed 90
key E Dinosaur MoveSpeed=1.5
grid
.................................
.................................
.................................
.................................
.................................
.................................
.........o.......................
.........?.......................
.................................
...H...R.....PP..E..R.F..........
#######...######%################
#######...#######################
)";

// The image names of the tiles of a map's tile layer, row by row, '.' for none.
std::vector<std::string> TileNames(const json& map, const std::filesystem::path& mapPath) {
  // The tileset's source is relative to the map's folder, so it is joined to that folder first.
  // Only the first tileset is read, so the names hold for maps whose tiles all come from it.
  json tileset = json::parse(std::ifstream(mapPath.parent_path() / map["tilesets"][0]["source"].get<std::string>()));
  std::map<int, std::string> names;
  // A tile's id counts from 0 within its tileset, while the layer data counts from 1 for the first
  // tileset and keeps 0 for an empty cell: tile 4 is stored as 5.
  for (const json& tile : tileset["tiles"])
    names[tile["id"].get<int>() + 1] = std::filesystem::path(tile["image"].get<std::string>()).stem().string();
  std::vector<std::string> rows;
  for (const json& layer : map["layers"])
    if (layer["type"] == "tilelayer")
      for (int row = 0; row < map["height"].get<int>(); ++row) {
        std::string line;
        for (int column = 0; column < map["width"].get<int>(); ++column) {
          // The data is one flat list, row after row: in a map 33 wide, column 6 of row 10 is
          // entry 10 * 33 + 6 = 336.
          int gid = layer["data"][row * map["width"].get<int>() + column].get<int>();
          // One space parts the names, so a reader can split the row on blanks and use the column
          // as the index. The '.' holds an empty cell's place; without it later names would move
          // left.
          line += (column ? " " : "") + (gid ? names[gid] : std::string("."));
        }
        rows.push_back(line);
      }
  return rows;
}

TEST(LevelSketchTest, ASketchBecomesAMapThatLoadsAndPassesTheLint) {
  testing::GameProcess process;
  std::filesystem::path mapPath = process.dataFolder() / "sketch.tmj";
  json map = LevelSketch::ToMap(kSketch, "sketch.txt", mapPath, LEAPLING_SOURCE_DIR);
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // lint opens it.
  std::ofstream(mapPath) << map.dump(1);
  std::vector<std::string> problems = LevelLint::Check(mapPath.string());
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  std::vector<std::string> rows = TileNames(map, mapPath);
  ASSERT_EQ(rows.size(), 12u);
  std::istringstream top(rows[10]), below(rows[11]), pipes(rows[9]);
  std::vector<std::string> topRow{std::istream_iterator<std::string>(top), {}};
  std::vector<std::string> lowRow{std::istream_iterator<std::string>(below), {}};
  std::vector<std::string> pipeRow{std::istream_iterator<std::string>(pipes), {}};
  EXPECT_EQ(topRow[0], "ground_top") << "the map's edge goes on";
  // Column 6 is the last ground before the gap and column 10 the first after it, so each shows an
  // edge on the side that faces the gap.
  EXPECT_EQ(topRow[6], "ground_top_right");
  EXPECT_EQ(topRow[10], "ground_top_left");
  EXPECT_EQ(topRow[16], "block_solid");
  EXPECT_EQ(lowRow[6], "ground_right");
  EXPECT_EQ(lowRow[8], ".");
  EXPECT_EQ(lowRow[12], "ground_fill");
  EXPECT_EQ(pipeRow[13], "pipe_top_left");
  EXPECT_EQ(pipeRow[14], "pipe_top_right");

  std::map<std::string, std::vector<std::pair<double, double>>> placed;
  json flagProperties;
  for (const json& layer : map["layers"])
    for (const json& object : layer.value("objects", json::array())) {
      // The camera stop has an empty type, so it is filed under the empty key.
      placed[object["type"]].push_back({object["x"].get<double>(), object["y"].get<double>()});
      if (object["type"] == "WinningFlag") flagProperties = object["properties"];
      if (object["type"] == "Dinosaur") {
        EXPECT_EQ(object["properties"][0]["value"], 1.5);
      }
    }
  // On the bottom of their cells, x at the cell's middle.
  EXPECT_EQ(placed["Hero"], (std::vector<std::pair<double, double>>{{3.5 * 64, 10 * 64}}));
  // The box is drawn in row 7, column 9, so its bottom middle is x 608, y 512.
  EXPECT_EQ(placed["RewardBox"], (std::vector<std::pair<double, double>>{{9.5 * 64, 8 * 64}}));
  EXPECT_EQ(placed["RBPoint"].size(), 2u);
  EXPECT_EQ(placed[""], (std::vector<std::pair<double, double>>{{20.5 * 64, 10 * 64}})) << "the camera stop, two tiles before the flag";
  EXPECT_EQ(flagProperties[0]["name"], "fixCameraPos");
  // No character of the sketch draws this one: ToMap adds it by itself.
  EXPECT_EQ(placed["bottomShredder"].size(), 1u);
}

// An image layer of a map as the game reads it: which strip, how it scrolls.
struct StripLayer {
  std::string name;
  double parallax;
  bool repeats;
  // EXPECT_EQ on two lists compares their items with this, field by field.
  bool operator==(const StripLayer&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const StripLayer& s) {
    return out << s.name << " at " << s.parallax << (s.repeats ? ", repeating" : "");
  }
};

TEST(LevelSketchTest, TheLooksSkyStaysInTheViewBehindTheStripsItHas) {
  lp::testing::TemporaryFolder source;
  source.Write("scenes/tilesets/dusk.tsj", R"({"tiles": []})");
  // The strips are written in another order than the one expected below, so the order of the
  // layers has to come from ToMap.
  for (const char* strip : {"near", "sky", "far"}) source.Write(std::string("assets/sprites/bg/dusk/") + strip + ".svg", "<svg/>");
  std::filesystem::path mapPath = source / "levels/dusk.tmj";
  // The map is not written, but its folder must exist: an image path that climbs out of it with
  // ".." resolves only through a real folder.
  std::filesystem::create_directories(mapPath.parent_path());
  json map = LevelSketch::ToMap("look dusk\ngrid\n....\n....\n....\n", "dusk.txt", mapPath, source.path());

  std::vector<StripLayer> seen;
  for (const json& layer : map["layers"]) {
    if (layer["type"] != "imagelayer") continue;
    seen.push_back({layer["name"], layer["parallaxx"], layer.value("repeatx", false)});
    EXPECT_TRUE(std::filesystem::exists(mapPath.parent_path() / layer["image"].get<std::string>())) << layer["image"];
    // Three rows of 64 make the map 192 high, so the offset is -528: a strip 720 high that starts
    // there ends at 192.
    EXPECT_EQ(layer["offsety"], 3 * 64 - 720) << layer["name"] << " sits on the map's bottom";
  }
  // No middle strip: the look has none.
  EXPECT_EQ(seen, (std::vector<StripLayer>{{"sky", 0.0, true}, {"far", 0.25, true}, {"near", 0.8, true}}));
}

// The sky stays in the view, but the hero moves the camera after the strips have followed
// it (both in LateUpdate, the strips made first): a sky one view wide would leave a gap at
// the right edge of the view, as wide as the camera's last move, all the time he runs.
TEST(LevelSketchTest, TheSkyOfASketchedMapCoversTheViewWhileTheHeroRuns) {
  std::string row(60, '.'), ground(60, '#');
  std::string sketch = "look green\nlevelNumber 2\nGameSecAllowed 200\ngrid\n";
  for (int i = 0; i < 9; ++i) sketch += row + "\n";
  sketch += "...H" + row.substr(4) + "\n" + ground + "\n" + ground + "\n";
  lp::testing::TemporaryFolder folder;
  std::filesystem::path mapPath = folder / "sketch.tmj";
  std::ofstream(mapPath) << LevelSketch::ToMap(sketch, "sketch.txt", mapPath, LEAPLING_SOURCE_DIR).dump(1);
  testing::LevelWorld w(testing::LevelWorld::MapFile{std::filesystem::relative(mapPath, LEAPLING_SOURCE_DIR).string()},
                        testing::LevelSettings().InPlay());

  const ScrollingBackground& sky = *w.Object("sky").GetComponent<ScrollingBackground>();
  float startX = w.cameraPosition().x;
  for (int frame = 0; frame < 180; ++frame) {
    w.Frame({lp::Action::Right});
    float left = w.cameraPosition().x - 10, right = w.cameraPosition().x + 10;  // the view, 20 units wide
    std::vector<float> middles;
    for (const lp::Transform* piece : sky.BackgroundTransforms) middles.push_back(piece->position().x);
    std::sort(middles.begin(), middles.end());
    // Walks the pieces from left to right and moves the covered edge on as long as the next piece
    // starts at or before it, which is why the middles are sorted. With a view from -5 to 15 and
    // pieces 20 wide at 0 and 20, the edge goes from -5 to 10 and then to 30, past the view's end.
    // A gap stops it for good.
    float covered = left;
    for (float middle : middles)
      if (middle - sky.backgroundLength / 2 <= covered + 1e-3f) covered = std::max(covered, middle + sky.backgroundLength / 2);
    ASSERT_GE(covered, right - 1e-3f) << "frame " << frame << ": the sky ends short of the view's right edge";
  }
  // With a camera that stood still, the loop above would prove nothing about running.
  EXPECT_GT(w.cameraPosition().x - startX, 10) << "the camera went on with the hero";
}

TEST(LevelSketchTest, ASketchThatCannotBeAMapNamesTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"look green\ngrid\n....\n...\n", "sketch.txt:4: the row is 3 wide, the first 4"},
      {"look green\ngrid\n.Z..\n", "'Z' at column 1, row 0 is no tile and no key"},
      {"grid\n....\n", "no look"},
      {"look green\nspeed 3\ngrid\n....\n", "sketch.txt:2: unknown setting 'speed'"},
      {"look marble\ngrid\n....\n", "no tileset for the look 'marble'"},
      {"look green\nkey # Hero\ngrid\n....\n", "sketch.txt:2: '#' is a tile"},
  };
  for (const auto& [text, expected] : cases) {
    // This text stays when nothing is thrown, so a sketch that is wrongly accepted fails with a
    // readable message.
    std::string error = "(no error)";
    try {
      LevelSketch::ToMap(text, "sketch.txt", "/tmp/x.tmj", LEAPLING_SOURCE_DIR);
    } catch (const SketchError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace leapling::tools
