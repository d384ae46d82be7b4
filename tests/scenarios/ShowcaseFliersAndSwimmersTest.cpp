// The showcases of the shell enemy, the fireballs and the enemies that fly, swim, hop
// and sink, played by the real program with their scripted runs.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"

namespace {

using lp::testing::ProgramRun;
using nlohmann::json;

const std::string kSource = LEAPLING_SOURCE_DIR;

json Play(const std::string& showcase) {
  ProgramRun run = ProgramRun::Headless("--map " + kSource + "/scenes/showcase/" + showcase + ".tmj --frames 5000 " +
                                        "--until-end --input " + kSource + "/tests/scenarios/showcase_" + showcase +
                                        "_run.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  return run.Report();
}

// The object classes a showcase map places.
std::set<std::string> Kinds(const std::string& showcase) {
  std::ifstream in(kSource + "/scenes/showcase/" + showcase + ".tmj");
  json map = json::parse(in);
  std::set<std::string> kinds;
  for (const json& layer : map["layers"])
    if (layer["type"] == "objectgroup")
      for (const json& object : layer["objects"]) kinds.insert(object["type"].get<std::string>());
  return kinds;
}

TEST(ShowcaseFliersAndSwimmers, BetweenThemTheTwoShowcasesPlaceEveryKindOfEnemyThatShuttlesHopsSinksSwimsOrHidesInAShell) {
  std::set<std::string> placed = Kinds("shells_and_fliers");
  placed.merge(Kinds("under_water"));
  for (const char* kind : {"Snail", "LoopingMonster", "Seahorse", "Wasp", "Birdy", "BombBird", "Spider", "Jumpy", "Octopus",
                           "Fishy", "Ballfish"})
    EXPECT_EQ(placed.count(kind), 1u) << kind;
}

TEST(ShowcaseFliersAndSwimmers, TheBigHeroKicksAShellIntoTheWalkersShootsStompsAndReachesTheFlag) {
  json report = Play("shells_and_fliers");
  const json& sounds = report["sounds"];
  EXPECT_EQ(report["level"]["state"], "Winning");
  EXPECT_EQ(report["hero"]["form"], "Super") << "never hurt once big";
  EXPECT_EQ(sounds["TransitUp"], 1);
  EXPECT_EQ(sounds["playerShoots"], 5) << "the button once, the shoot input four times";
  // The shell enemy's stomp and kick, the three walkers it knocked off, and the purple
  // shell enemy, the buzzer, the wasp and the spider shot.
  EXPECT_EQ(sounds["enemyKilled"], 9);
  EXPECT_EQ(sounds["enemyFlattened"], 1) << "the hopper stomped";
  EXPECT_EQ(report["level"]["coins"], 6);
}

TEST(ShowcaseFliersAndSwimmers, UnderWaterTheBigHeroShootsASeahorseAndAFishAndSwimsToTheFlag) {
  json report = Play("under_water");
  const json& sounds = report["sounds"];
  EXPECT_EQ(report["level"]["state"], "Winning");
  EXPECT_EQ(report["hero"]["form"], "Super");
  EXPECT_EQ(sounds["playerShoots"], 3);
  EXPECT_EQ(sounds["enemyKilled"], 2);
}

}  // namespace
