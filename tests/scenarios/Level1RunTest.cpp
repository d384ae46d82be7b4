// Level 1 played by the real program, headless, with an input script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;

nlohmann::json RunLevel1(const std::string& extraArgs) {
  ProgramRun run = ProgramRun::Headless("--map " + std::string(LEAPLING_SOURCE_DIR) + "/scenes/levels/1.tmj " + extraArgs);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.Report();
}

int JumpPresses(const std::string& scriptPath) {
  std::ifstream script(scriptPath);
  int presses = 0;
  for (std::string line; std::getline(script, line);) presses += line.find("press jump") != std::string::npos;
  return presses;
}

TEST(Level1Run, TheScriptedRunCrossesTheLevelToItsFlag) {
  std::string script = std::string(LEAPLING_SOURCE_DIR) + "/tests/scenarios/level1_run.txt";
  nlohmann::json report = RunLevel1("--frames 2400 --until-end --input " + script);
  ASSERT_FALSE(report.is_discarded());
  const auto& hero = report["hero"];
  EXPECT_EQ(report["level"]["state"], "Winning");
  EXPECT_LT(report["frames"].get<int>(), 2400) << "--until-end stopped at the flag";
  EXPECT_EQ(hero["dying"], false);
  // The flag stands at x 242, on the ground of the last stretch; the hero runs at 7 units a second.
  EXPECT_GE(hero["x"].get<float>(), 242.f);
  EXPECT_LT(hero["x"].get<float>(), 242.f + 7.f / 60);
  EXPECT_NEAR(hero["y"].get<float>(), 2.f, 1e-4);
  // Every press came while the hero stood on something.
  EXPECT_EQ(report["sounds"]["playerJumps"], JumpPresses(script));
  // The camera followed to the right at its own height, and stopped once the hero passed
  // the marker at x 240: it stands where it followed him to last.
  EXPECT_EQ(report["level"]["cameraMovable"], false);
  EXPECT_NEAR(report["camera"]["x"].get<float>(), 240.f + 10.f - 0.42f * 20.f, 7.f / 60);
  EXPECT_LE(report["camera"]["x"].get<float>(), 240.f + 10.f - 0.42f * 20.f);
  EXPECT_EQ(report["camera"]["y"], 5.625);
}

TEST(Level1Run, RunningIntoTheFirstGapKillsTheHeroOnceAndEndsTheRun) {
  TemporaryFolder folder;
  // One jump, onto the first dinosaur, and no more.
  std::string script = folder.Write("fall.txt", "150 click TutorialButton\n151 press right\n293 press jump\n313 release jump\n");
  nlohmann::json report = RunLevel1("--frames 1200 --until-end --input " + script);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["level"]["state"], "Dying");
  EXPECT_EQ(report["hero"]["dying"], true);
  EXPECT_LT(report["frames"].get<int>(), 1200) << "--until-end stopped at the death";
  EXPECT_EQ(report["sounds"]["playerDies"], 1);
  EXPECT_EQ(report["sounds"]["enemyFlattened"], 1);
  float x = report["hero"]["x"].get<float>();
  EXPECT_TRUE(x > 30 && x < 33) << "fell into the gap at columns 30-32, at x " << x;
}

TEST(Level1Run, WithoutInputTheHeroWaitsAtTheStart) {
  nlohmann::json report = RunLevel1("--frames 300");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["hero"]["x"], 3.0);
  EXPECT_EQ(report["hero"]["y"], 2.0);
  EXPECT_EQ(report["camera"]["x"], 10.0);
}

TEST(Level1Run, TheScreenshotKeyWritesSomeLevelPngAlsoDuringTheReadyScreen) {
  TemporaryFolder folder;
  std::string script = folder.Write("input.txt", "20 press screenshot\n21 release screenshot\n");
  nlohmann::json report = RunLevel1("--frames 40 --data-dir " + folder.path() + " --input " + script);
  EXPECT_EQ(report["level"]["state"], "GettingReady");
  EXPECT_FALSE(TemporaryFolder::Read(folder / "SomeLevel.png").empty());
}

}  // namespace
