/*
 * Runs the program headless, on level 1 and on a small generated map, and checks the JSON report
 * it leaves. A test sets the timing with an input script of frame-numbered actions and with a
 * frame limit; RunLevel adds the data folder, checks the exit status and returns the parsed
 * report. Each test owns a scratch folder for its script or map and the program's data, so nothing
 * saved passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
                                     "# past the first coins, before the first dinosaur\n"
                                     "340 press back\n"
                                     "341 release back\n");
  // The back key goes down at frame 340, so the run lasts 120 more frames, about 2 s at 60 a
  // second. A clock that went on during the pause would by then show less than the 298 expected
  // below.
  json report = RunLevel(scratch, "--level 1 --input " + script + " --frames 460");
  // The checks below index into the level's entry, so a report without one ends the test here and
  // is printed whole.
  ASSERT_TRUE(report.contains("level")) << report.dump(1);
  const json& level = report["level"];
  EXPECT_EQ(level["number"], 1);
  EXPECT_EQ(level["state"], "PausedScreen");
  EXPECT_EQ(level["timeLabel"], "298") << "about 2.2 s of play";
  EXPECT_EQ(level["coins"], 3) << "the three coins on the way";
  EXPECT_EQ(level["coinsLabel"], "003");
  EXPECT_EQ(level["scoreLabel"], "000150");
  EXPECT_EQ(level["cameraMovable"], true);
  // The whole array is compared: a further event, a missing one or another order fails.
  EXPECT_EQ(report["analytics"], json::parse(R"([{"event": "LevelStarted", "level_no": 1},
                                                 {"event": "TutorialEnded", "level_no": 1}])"));
  EXPECT_EQ(report["music"]["state"], 4) << "paused with the level";
}

TEST(LevelRunScenarioTest, UntilEndStopsInTheFrameTheHeroStartsDyingOfTimeOut) {
  TemporaryFolder scratch;
  // No input script is given, so the hero stands on flat ground and the countdown of 2 s is what
  // ends the run. The limit of 2000 frames lies far beyond the expected 327 or so, and is reached
  // only if the run fails to stop by itself.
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

TEST(LevelRunScenarioTest, TheReportListsTheButtonsAClickWouldReachNow) {
  TemporaryFolder scratch;
  struct Case {
    const char* when;
    std::string script;
    int frames;
    std::vector<std::string> reachable, unreachable;
  };
  // The frame limit picks the moment the report describes. Frame 60 is still in the ready phase,
  // which takes about 146 frames; at 200 the tutorial is up; in the last case the pause button is
  // clicked at 300 and the panel has 60 frames to come in before the report.
  const Case cases[] = {
      {"behind the ready screen", "", 60, {}, {"PauseButton", "JumpButton"}},
      {"on the tutorial", "", 200, {"TutorialButton", "JumpButton", "PauseButton"}, {"ShootButton", "ResumeButton"}},
      {"paused", "200 click TutorialButton\n300 click PauseButton\n", 360, {"ResumeButton", "SoundButton"},
       {"ShootButton", "TutorialButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    std::string script = scratch.Write("buttons.txt", c.script);
    json report = RunLevel(scratch, "--level 1 --input " + script + " --frames " + std::to_string(c.frames));
    std::vector<std::string> buttons = report["buttons"].get<std::vector<std::string>>();
    EXPECT_TRUE(std::is_sorted(buttons.begin(), buttons.end()));
    // Only neighbours are compared, which finds every duplicate because the list is sorted.
    EXPECT_EQ(std::adjacent_find(buttons.begin(), buttons.end()), buttons.end()) << "each name once";
    // An empty list of reachable names means that no button at all may be reported, which is
    // stricter than the absence of the names in c.unreachable.
    if (c.reachable.empty()) {
      EXPECT_TRUE(buttons.empty()) << report["buttons"];
    }
    for (const auto& name : c.reachable) EXPECT_NE(std::find(buttons.begin(), buttons.end(), name), buttons.end()) << name;
    // The shoot button is locked while the hero is small; the others are switched off.
    for (const auto& name : c.unreachable) EXPECT_EQ(std::find(buttons.begin(), buttons.end(), name), buttons.end()) << name;
  }
}

}  // namespace
