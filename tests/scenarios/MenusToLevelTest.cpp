// The program from its first screen: the main menu, the level selection and level 1,
// reached by clicks and by keys alone; what the player earns there is kept for next time.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;
using nlohmann::json;

json Play(const TemporaryFolder& scratch, const std::string& script, int frames, std::string* err = nullptr) {
  std::string input = scratch.Write("input.txt", script);
  ProgramRun run = ProgramRun::Headless("--data-dir " + (scratch / "data") + " --input " + input + " --frames " +
                                        std::to_string(frames));
  EXPECT_EQ(run.status, 0) << run.err;
  if (err) *err = run.err;
  return run.Report();
}

TEST(MenusToLevel, TheProgramStartsInTheMainMenu) {
  TemporaryFolder scratch;
  json report = Play(scratch, "", 100);
  EXPECT_EQ(report["scene"], "0A");
  EXPECT_EQ(report["music"]["theme"], "MainMenuTheme");
}

TEST(MenusToLevel, ClicksLeadFromTheMainMenuThroughTheLevelSelectionIntoLevelOne) {
  TemporaryFolder scratch;
  json report = Play(scratch,
                    "# the intro, then play\n"
                    "80 click PlayButton\n"
                    "# the level selection has faded in\n"
                    "150 click Level1\n"
                    "# the ready screen and the tutorial of a new player\n"
                    "360 click TutorialButton\n",
                    400);
  ASSERT_EQ(report["scene"], "1") << report.dump(1);
  EXPECT_EQ(report["level"]["state"], "InGame");
  EXPECT_EQ(report["analytics"], json::parse(R"([{"event": "LevelStarted", "level_no": 1},
                                                 {"event": "TutorialEnded", "level_no": 1}])"));
}

TEST(MenusToLevel, TheKeysAloneDoTheSame) {
  TemporaryFolder scratch;
  // Enter on the play button; on the level selection the first level has the focus.
  json report = Play(scratch,
                    "80 press confirm\n81 release confirm\n"
                    "150 press jump\n151 release jump\n"
                    "360 press confirm\n361 release confirm\n",
                    400);
  ASSERT_EQ(report["scene"], "1") << report.dump(1);
  EXPECT_EQ(report["level"]["state"], "InGame");
}

TEST(MenusToLevel, AVideoWatchedInTheMenuAndTheSoundSettingAreKeptForTheNextRun) {
  TemporaryFolder scratch;
  std::string err;
  json first = Play(scratch,
                   "# the first video has loaded a second after the start\n"
                   "90 click VideoButton\n"
                   "# five seconds of video, then its close button\n"
                   "420 click RewardedVideo/CloseButton\n"
                   "480 click OkButton\n"
                   "540 click SoundButton\n"
                   "560 click WebsiteButton\n",
                   600, &err);
  EXPECT_EQ(first["store"]["gemsOwned"], 10);
  EXPECT_EQ(first["store"]["IsSoundEnabled"], 0);
  EXPECT_NE(err.find("not opening https://leapling.example.org/"), std::string::npos) << "headless: noted only";

  json second = Play(scratch, "", 10);
  EXPECT_EQ(second["store"]["gemsOwned"], 10);
  EXPECT_EQ(second["store"]["IsSoundEnabled"], 0);
}

}  // namespace
