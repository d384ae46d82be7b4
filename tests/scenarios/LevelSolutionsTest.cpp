// Every level that ships a solution (scenes/levels/N.solution, an input script) is won by
// it headless from a fresh store, with every coin taken. A level shipped with a solution
// later is checked here without more code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LevelMap.h"
#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;
using nlohmann::json;

// Past this frame a solution is taken not to win (six minutes of play).
constexpr int kMostFrames = 21600;

// What is wrong with `script` as a solution of the level `where` names ("--level 3", or
// "--map FILE"), or "" when it wins with three stars.
std::string SolutionProblem(const std::string& where, const std::string& script) {
  ProgramRun run =
      ProgramRun::Headless(where + " --input " + script + " --until-end --frames " + std::to_string(kMostFrames));
  if (run.status != 0) return "the program exits with " + std::to_string(run.status) + ": " + run.err;
  json report = run.Report();
  if (report.is_discarded()) return "no report";
  const json& level = report["level"];
  std::string state = level["state"].get<std::string>();
  if (state != "Winning" && state != "WonScreen")
    return "the level ends in " + state + " at frame " + std::to_string(report["frames"].get<int>()) + ", hero at x " +
           report["hero"]["x"].dump();
  if (level["stars"] != 3)
    return "won with " + level["stars"].dump() + " stars: " + level["coins"].dump() + " of " +
           level["coinsInLevel"].dump() + " coins";
  return "";
}

TEST(LevelSolutions, EveryShippedSolutionWinsItsLevelFromAFreshStoreWithThreeStars) {
  std::vector<std::filesystem::path> solutions;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LEAPLING_SOURCE_DIR) + "/scenes/levels"))
    if (entry.path().extension() == ".solution") solutions.push_back(entry.path());
  if (solutions.empty()) GTEST_SKIP() << "no level ships a solution yet";
  std::sort(solutions.begin(), solutions.end());
  for (const auto& solution : solutions)
    EXPECT_EQ(SolutionProblem("--level " + solution.stem().string(), solution.string()), "")
        << "level " << solution.stem() << " (" << solution.filename() << ")";
}

TEST(LevelSolutions, ASolutionThatDiesMissesACoinOrNeverEndsIsCaught) {
  // A run to the flag over a coin on the ground; the second map holds one more, out of reach.
  TemporaryFolder folder;
  const std::string floor = "######################################";
  auto mapWith = [&](const std::string& name, const std::string& row, const std::string& air,
                     const std::string& ground) {
    leapling::testing::LevelMap map = leapling::testing::LevelMap::Bottom({air, row, ground});
    map.Property("levelNumber", 2).Property("GameSecAllowed", 100);
    map.Place('c', "CollectableCoin");
    map.Place('R', "RBPoint");
    int stop = map.Place('M', "", json::array(), "CameraStop");
    map.Place('F', "WinningFlag", json::array({leapling::testing::LevelMap::Prop("fixCameraPos", "object", stop)}));
    map.AddObject({{"type", "bottomShredder"}, {"point", true}, {"x", 1216}, {"y", 832},
                   {"properties", {leapling::testing::LevelMap::Prop("BoxCollider2D.size", "string", "[38, 1]")}}});
    return "--map " + map.WriteTo(folder / name);
  };
  const std::string run = "...H....c.....R..............M.F......";
  const std::string air = "......................................";
  std::string reachable = mapWith("one.tmj", run, air, floor);
  std::string outOfReach = mapWith("two.tmj", run, "..........c...........................", floor);
  std::string pit = mapWith("pit.tmj", run, air, "################...###################");
  std::string runRight = folder.Write("right.txt", "0 press right\n");
  std::string standStill = folder.Write("still.txt", "");

  EXPECT_EQ(SolutionProblem(reachable, runRight), "");
  EXPECT_EQ(SolutionProblem(outOfReach, runRight), "won with 2 stars: 1 of 2 coins");
  EXPECT_NE(SolutionProblem(pit, runRight).find("the level ends in Dying at frame"), std::string::npos)
      << SolutionProblem(pit, runRight);
  EXPECT_NE(SolutionProblem(reachable, standStill).find("the level ends in Dying"), std::string::npos)
      << "the countdown ran out: " << SolutionProblem(reachable, standStill);
}

}  // namespace
