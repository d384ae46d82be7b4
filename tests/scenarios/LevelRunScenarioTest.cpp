#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/LevelMap.h"
#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;
using nlohmann::json;

// Runs the real program headless with its data in the scratch folder; the exit status must be 0.
json RunLevel(const TemporaryFolder& scratch, const std::string& args) {
  ProgramRun run = ProgramRun::Headless("--data-dir " + (scratch / "data") + " " + args);
  EXPECT_EQ(run.status, 0) << args << "\n" << run.err;
  return run.Report();
}

TEST(LevelRunScenarioTest, ANewPlayerDismissesTheTutorialPlaysAndPauses) {
  TemporaryFolder scratch;
  std::string script = scratch.Write("input.txt",
                                     "# the ready phase and the interface's fade-in take about 2.4 s\n"
                                     "200 click TutorialButton\n"
                                     "210 press right\n"
                                     "400 press back\n"
                                     "401 release back\n");
  json report = RunLevel(scratch, "--level 1 --input " + script + " --frames 460");
  ASSERT_TRUE(report.contains("level")) << report.dump(1);
  const json& level = report["level"];
  EXPECT_EQ(level["number"], 1);
  EXPECT_EQ(level["state"], "PausedScreen");
  EXPECT_EQ(level["timeLabel"], "297") << "about 3.2 s of play";
  EXPECT_EQ(level["scoreLabel"], "000000");
  EXPECT_EQ(level["coinsLabel"], "000");
  EXPECT_EQ(level["cameraMovable"], true);
  EXPECT_EQ(report["analytics"], json::parse(R"([{"event": "LevelStarted", "level_no": 1},
                                                 {"event": "TutorialEnded", "level_no": 1}])"));
  EXPECT_EQ(report["music"]["state"], 4) << "paused with the level";
}

TEST(LevelRunScenarioTest, UntilEndStopsInTheFrameTheHeroStartsDyingOfTimeOut) {
  TemporaryFolder scratch;
  leapling::testing::LevelMap shortLevel = leapling::testing::LevelMap::Flat(60);
  shortLevel.Property("levelNumber", 4).Property("GameSecAllowed", 2).Property("musicToPlay", 1);
  std::string map = shortLevel.WriteTo(scratch / "short.tmj");
  json report = RunLevel(scratch, "--map " + map + " --until-end --frames 2000");
  ASSERT_TRUE(report.contains("level")) << report.dump(1);
  EXPECT_EQ(report["level"]["state"], "Dying");
  EXPECT_EQ(report["level"]["timeLabel"], "000");
  // About 2.4 s of ready phase and fade-in, then 2 s of time plus the second below zero.
  EXPECT_NEAR(report["frames"].get<int>(), 146 + 181, 3);
  EXPECT_EQ(report["analytics"], json::parse(R"([{"event": "LevelStarted", "level_no": 4}])"));
  EXPECT_EQ(report["sounds"]["clockTicking"], 1);
  EXPECT_EQ(report["hero"]["dying"], true);
}

}  // namespace
