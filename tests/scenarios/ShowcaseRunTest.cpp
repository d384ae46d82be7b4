// The showcase of walking enemies, blocks and collectables played by the real program.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"

namespace {

using lp::testing::ProgramRun;

// Reads what the hero met from the counts of sounds played. Most of these are lower bounds, so
// further bumps or stomps on the way do no harm. TransitUp and TransitDown together with the final
// form Normal show that he grew and was hurt back to small.
TEST(ShowcaseRun, TheScriptedRunMeetsEveryKindOnItsWayToTheFlagAndTheReportFollows) {
  std::string source = LEAPLING_SOURCE_DIR;
  ProgramRun run = ProgramRun::Headless("--map " + source + "/scenes/showcase/walkers_and_blocks.tmj --frames 3000 " +
                                        "--until-end --input " + source + "/tests/scenarios/showcase_run.txt");
  // Without a clean exit there may be no report to read, so the test stops here.
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json report = run.Report();
  const auto& level = report["level"];
  const auto& sounds = report["sounds"];
  EXPECT_EQ(level["state"], "Winning");
  EXPECT_GE(sounds["brickBumped"], 1) << "a brick bumped by the small hero";
  EXPECT_GE(sounds["enemyKilled"], 1) << "the toadstool knocked off its bricks from below";
  EXPECT_GE(sounds["enemyFlattened"], 1) << "the rabbit stomped";
  EXPECT_GE(sounds["collectableAppears"], 1);
  EXPECT_GE(sounds["TransitUp"], 1) << "the growth item taken";
  EXPECT_GE(sounds["brickSmashed"], 1) << "a brick shattered by the big hero";
  EXPECT_GE(sounds["TransitDown"], 1) << "hurt once, and small again";
  EXPECT_EQ(report["hero"]["form"], "Normal");
  // Every coin counted came from a box or was picked up, and the labels say so.
  int coins = level["coins"];
  EXPECT_EQ(coins, sounds["coinEarned"].get<int>() + sounds["floatingCoinCollected"].get<int>());
  EXPECT_GE(sounds["coinEarned"], 3) << "two boxes and the hidden one";
  // The label has three digits: 7 coins give "007" and 15 give "015". Two cases are enough for a
  // map of 23 coins.
  EXPECT_EQ(level["coinsLabel"], (coins < 10 ? "00" : "0") + std::to_string(coins));
  EXPECT_EQ(level["coinsInLevel"], 23);
  std::string score = std::to_string(level["score"].get<int>());
  // Pads to six digits: a score of 1250 has four, so two zeros make "001250". This holds up to
  // 999999.
  EXPECT_EQ(level["scoreLabel"], std::string(6 - score.size(), '0') + score);
  EXPECT_GT(level["score"], 0);
}

}  // namespace
