// The lint names every problem of a map, with the object and its place, and is quiet
// about a good one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "platform/render/Camera.h"
#include "support/GameProcess.h"
#include "support/LevelMap.h"
#include "tools/levelkit/LevelSession.h"
#include "tools/levellint/CameraStopView.h"
#include "tools/levellint/LevelLint.h"

namespace leapling::tools {
namespace {

using nlohmann::json;
using testing::LevelMap;

// A run of `width` tiles: the hero at column 3, reborn points every 15 tiles and one just
// before the camera stop at column 52, the flag at 54, a bottom shredder under it all.
// Stopped there, the view reaches x 64.2: 65 tiles are the least that hold it.
LevelMap GoodLevel(int width = 65) {
  std::string row = "...H..........R..............R..............R....R..M.F";
  // Pads the run with empty tiles up to the width. The row is 55 long, so a smaller width would
  // cut off the flag and other marks.
  row.resize(width, '.');
  LevelMap map = LevelMap::OnFloor(row);
  map.Property("levelNumber", 2).Property("GameSecAllowed", 300);
  map.Place('R', "RBPoint");
  // Place returns the object's id, which the flag's fixCameraPos refers to, so the stop has to be
  // placed before the flag.
  int stop = map.Place('M', "", json::array(), "CameraStop");
  map.Place('F', "WinningFlag", json::array({LevelMap::Prop("fixCameraPos", "object", stop)}));
  // Map files count 64 pixels to a tile. For 65 tiles x is 2080, or 32.5 tiles, the middle of the
  // map; y 832 is 13 tiles down, one below the 12 rows. With a size of the full width the shredder
  // reaches from edge to edge.
  map.AddObject({{"name", "Bottom"}, {"type", "bottomShredder"}, {"point", true}, {"x", 32 * width}, {"y", 832},
                 {"properties", {LevelMap::Prop("BoxCollider2D.size", "string", "[" + std::to_string(width) + ", 1]")}}});
  return map;
}

std::string Problems(const testing::GameProcess& process, const LevelMap& map) {
  // The file name is part of the messages, so the expected texts start with lint.tmj.
  std::string path = map.WriteTo(process.dataFolder() / "lint.tmj");
  std::string all;
  // Problems are joined one to a line, and a map without any gives an empty string.
  for (const std::string& problem : LevelLint::Check(path)) all += problem + "\n";
  return all;
}

TEST(LevelLintTest, AGoodLevelHasNoProblems) {
  testing::GameProcess process;
  EXPECT_EQ(Problems(process, GoodLevel()), "");
}

TEST(LevelLintTest, EachProblemIsNamedWithTheObjectAndItsPlace) {
  struct Case {
    const char* what;
    // Changes a good map in place, or replaces it outright, so that it shows the problem.
    std::function<void(LevelMap&)> spoil;
    // Pieces that must each be found somewhere in the joined problems.
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      {"no flag",
       [](LevelMap& m) {
         // Replaces the whole map, so the good level's flag and camera stop are gone too.
         m = LevelMap::OnFloor("...H..........R.....");
         m.Place('R', "RBPoint");
       },
       {"lint.tmj: no WinningFlag and no boss (BossActivator): the level cannot be won"}},
      {"coins floating and in a box",
       [](LevelMap& m) {
         // The box holds 340 coins and the loop below adds 10 floating ones: 350, one more than
         // the 349 allowed. Neither number is too high alone, so both kinds must be added up.
         m.AddObject({{"type", "RewardBox"}, {"point", true}, {"x", 320}, {"y", 448},
                      {"properties", {LevelMap::Prop("knocksLeft", "int", 340), LevelMap::Prop("rewardtype", "string", "Coin")}}});
         for (int i = 0; i < 10; ++i)
           m.AddObject({{"type", "CollectableCoin"}, {"point", true}, {"x", 640 + 64 * i}, {"y", 448}});
       },
       {"lint.tmj: the level has 350 coins (floating and in boxes); the counters show at most 349"}},
      {"a flag that stops the camera nowhere",
       [](LevelMap& m) {
         // The flag is placed without fixCameraPos, the reference that GoodLevel wires up.
         m = LevelMap::OnFloor("...H..........R..............R...F..");
         m.Place('R', "RBPoint");
         m.Place('F', "WinningFlag");
       },
       {"'WinningFlag', WinningFlag.fixCameraPos: required, but nothing is wired to it"}},
      {"a long countdown", [](LevelMap& m) { m.Property("GameSecAllowed", 350); }, {"GameSecAllowed"}},
      {"reborn points far apart",
       [](LevelMap& m) {
         // The first reborn point is at column 48 and the hero at column 3, so 45 units lie
         // between them where 40 are allowed.
         m = LevelMap::OnFloor("...H............................................R..M.F....");
         m.Place('R', "RBPoint");
         int stop = m.Place('M', "", json::array(), "CameraStop");
         m.Place('F', "WinningFlag", json::array({LevelMap::Prop("fixCameraPos", "object", stop)}));
       },
       {"lint.tmj: RBPoint 'RBPoint' at x 48.5, y 1 (column 48, row 10) is 45 units from the hero's start 'Hero' at "
        "x 3.5, y 1 (column 3, row 10) (more than 40)"}},
      {"no reborn point where the camera stops",
       [](LevelMap& m) {
         // The stop is at x 36.5 and the view then starts at 28.2167. A reborn point has to stand
         // 2.5 further in, at 30.7167 or beyond, but the only one is at 14.5.
         m = LevelMap::OnFloor("...H..........R.....................M.F....");
         m.Place('R', "RBPoint");
         int stop = m.Place('M', "", json::array(), "CameraStop");
         m.Place('F', "WinningFlag", json::array({LevelMap::Prop("fixCameraPos", "object", stop)}));
       },
       {"once the camera stops for 'WinningFlag' at x 38.5, y 1 (column 38, row 10), its view starts at x 28.2167, and "
        "no RBPoint stands at x 30.7167 or beyond"}},
      {"a map that ends inside the view where the camera stops", [](LevelMap& m) { m = GoodLevel(64); },
       {"lint.tmj: once the camera stops for 'WinningFlag' at x 54.5, y 1 (column 54, row 10) at its camera stop "
        "'CameraStop' at x 52.5, y 1 (column 52, row 10), its view reaches x 64.2167, beyond the map's right edge at "
        "x 64: the player sees past the end of the map; widen the map to at least 65 tiles"}},
      {"an object beside the map",
       [](LevelMap& m) { m.AddObject({{"name", "Lost"}, {"type", "RBPoint"}, {"point", true}, {"x", -64}, {"y", 640}}); },
       {"'Lost' (RBPoint) at x -1, y 2 is outside the map (65 x 12)"}},
      {"several objects that do not load",
       [](LevelMap& m) {
         // The good map already has eight objects: the hero, four reborn points, the stop, the
         // flag and the shredder. The three added here become 9, 10 and 11, as the messages say.
         // All three must be reported, so the check may not end at the first object that fails to
         // load.
         m.AddObject({{"name", "Odd"}, {"type", "Dragon"}, {"point", true}, {"x", 64}, {"y", 640}});
         m.AddObject({{"name", "Typo"}, {"type", "RBPoint"}, {"point", true}, {"x", 64}, {"y", 640},
                      {"properties", {LevelMap::Prop("sise", "int", 2)}}});
         // The map's ids end at 11, so 99 refers to nothing.
         m.AddObject({{"name", "Dangling"}, {"type", "ObjectActivationTrigger"}, {"point", true}, {"x", 64},
                      {"y", 640}, {"properties", {LevelMap::Prop("targetObject", "object", 99)}}});
       },
       {"lint.tmj: layer 'Objects', object 9 'Odd': prefab 'Dragon'",
        "lint.tmj: layer 'Objects', object 10 'Typo': property 'sise': no component of the prefab has that field",
        "lint.tmj: layer 'Objects', object 11 'Dangling', property 'targetObject': no map object with id 99"}},
  };
  for (const auto& c : cases) {
    // Every case gets a process and a good map of its own, so that no damage carries over to the
    // next.
    testing::GameProcess process;
    LevelMap map = GoodLevel();
    c.spoil(map);
    std::string problems = Problems(process, map);
    // A search and not a comparison: a spoiled map may have further problems, and those do not
    // fail the case. The full list is printed when a piece is missing.
    for (const char* expected : c.expected) EXPECT_NE(problems.find(expected), std::string::npos) << c.what << ":\n" << problems;
  }
}

// What the lint reckons of the stopped view is what the game shows: a hero running right
// stops the camera with the view's right edge at most a frame's run or two short of the
// reckoned reach, whether the flag is listed (and so updated) before the hero or after him.
TEST(LevelLintTest, TheCameraStopsWhereTheLintReckons) {
  // The stop is at column 52, and half a tile more gives its centre.
  const float stopX = 52.5f;  // GoodLevel's camera stop
  for (bool flagFirst : {false, true}) {
    testing::GameProcess process;
    json map = GoodLevel().ToJson();
    // The hero is first in the list as built. Moving him to the end puts the flag before him;
    // references between objects go by id, so the new order breaks none.
    if (flagFirst)
      for (json& layer : map["layers"])
        if (layer.contains("objects")) {
          json& objects = layer["objects"];
          // A copy, because the erase below destroys the element it was read from.
          json hero = objects.front();
          ASSERT_EQ(hero["type"], "Hero");
          objects.erase(objects.begin());
          objects.push_back(hero);
        }
    std::string path = process.dataFolder() / "stop.tmj";
    // The temporary stream closes with this statement, so the session finds the complete file.
    std::ofstream(path) << map.dump();
    LevelSession session(path);
    CameraStopView reckoned(session);
    lp::Camera& camera = *session.level().mainCam;
    // Right is pressed once and never released, so the frames that follow need no input to keep
    // him running.
    session.Frame({{lp::InputEvent::Type::Press, lp::Action::Right, {}}});
    while (session.level().cameraMovable && session.frame() < 1200) session.Frame();
    // The loop also ends after 1200 frames. This tells the two endings apart, since the view of a
    // camera that is still moving would prove nothing.
    ASSERT_FALSE(session.level().cameraMovable) << "the hero never passed the camera stop";
    // Viewport x runs from 0 at the left edge of the view to 1 at the right.
    float right = camera.ViewportToWorldPoint({1, 0, 0}).x;
    // The reckoned edge must never be too small, or a map the lint accepts could still show its
    // end. For this stop it is 64.2167, which is why GoodLevel needs 65 tiles and 64 are refused.
    EXPECT_LE(right, reckoned.RightEdge(stopX)) << "flag first: " << flagFirst;
    // The other side of the bound: the edge has to lie above 63.9667, so the lint does not ask for
    // much more width than the game shows.
    EXPECT_GT(right, reckoned.RightEdge(stopX) - 0.25f) << "flag first: " << flagFirst;
  }
}

}  // namespace
}  // namespace leapling::tools
