#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;

TEST(HeadlessRunTest, ReportsTheSceneAndTheFramesRun) {
  ProgramRun r = ProgramRun::Headless("--scene Empty --frames 120");
  ASSERT_EQ(r.status, 0) << r.err;
  auto report = r.Report();
  EXPECT_EQ(report["scene"], "Empty");
  EXPECT_EQ(report["frames"], 120);
  EXPECT_EQ(report["activeObjects"], 4);
}

TEST(HeadlessRunTest, TheSameCommandLineGivesTheSameReport) {
  ProgramRun first = ProgramRun::Headless("--scene Empty --frames 30 --seed 5");
  ProgramRun second = ProgramRun::Headless("--scene Empty --frames 30 --seed 5");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
}

TEST(HeadlessRunTest, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  ProgramRun r = ProgramRun::Start("--headless --franes 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option '--franes'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: leapling"), std::string::npos) << r.err;
}

TEST(HeadlessRunTest, AMissingSceneExitsWithOneNamingIt) {
  ProgramRun r = ProgramRun::Start("--headless --scene NoSuchScene --frames 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos) << r.err;
}

// A window's frames last what the machine makes them last, but a script counts frames:
// played in a window (here on SDL's dummy video driver, paced to 60 frames a second) it
// must give the game it gives headless, or a recording would not replay true.
TEST(HeadlessRunTest, AScriptPlaysTheSameGameInAWindowAsHeadless) {
  TemporaryFolder folder;
  const std::string script = folder.Write("run.txt", "0 press right\n");
  const std::string play = "--level 2 --frames 180 --input " + script + " --report - --data-dir ";
  folder.Write("window/.keep", "");
  folder.Write("headless/.keep", "");
  ProgramRun windowed = ProgramRun::Start(play + (folder / "window"));
  ProgramRun headless = ProgramRun::Start("--headless " + play + (folder / "headless"));
  ASSERT_EQ(windowed.status, 0) << windowed.err;
  ASSERT_EQ(headless.status, 0) << headless.err;
  ASSERT_GT(headless.Report()["hero"]["x"].get<double>(), 4.0) << "the hero ran";
  EXPECT_EQ(windowed.Report()["hero"], headless.Report()["hero"]);
}

}  // namespace
