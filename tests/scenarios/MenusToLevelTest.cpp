// The program from its first screen: the main menu, the level selection and level 1,
// reached by clicks and by keys alone; what the player earns there is kept for next time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;
using nlohmann::json;

// Writes the script as input.txt in the scratch folder and runs the program with its data beside
// it. A second call with the same folder is a new process that finds what the first one saved; a
// test that needs a new player must use a new folder. The program's error output is handed over
// only if err is given.
json Play(const TemporaryFolder& scratch, const std::string& script, int frames, std::string* err = nullptr) {
  std::string input = scratch.Write("input.txt", script);
  ProgramRun run = ProgramRun::Headless("--data-dir " + (scratch / "data") + " --input " + input + " --frames " +
                                        std::to_string(frames));
  EXPECT_EQ(run.status, 0) << run.err;
  if (err) *err = run.err;
  return run.Report();
}

std::vector<std::string> Buttons(const json& report) { return report["buttons"].get<std::vector<std::string>>(); }

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The list of buttons is compared whole, so one that shows up too early fails the test as well as
// one that is missing.
TEST(MenusToLevel, TheProgramStartsInTheMainMenu) {
  TemporaryFolder scratch;
  json report = Play(scratch, "", 100);
  EXPECT_EQ(report["scene"], "0A");
  EXPECT_EQ(report["music"]["theme"], "MainMenuTheme");
  // The exit dialog's buttons wait for the back key.
  EXPECT_EQ(Buttons(report), (std::vector<std::string>{"PlayButton", "PrivacyButton", "RateButton", "SoundButton",
                                                       "VideoButton", "WebsiteButton"}));
}

TEST(MenusToLevel, TheReportNamesWhatTheLevelSelectionOffers) {
  TemporaryFolder scratch;
  json report = Play(scratch, "80 click PlayButton\n", 150);
  // The scene is settled first, since the button names below mean something only on the level
  // selection.
  ASSERT_EQ(report["scene"], "0B");
  std::vector<std::string> buttons = Buttons(report);
  for (const char* name : {"Level1", "BackButton", "SkinsButton", "VideoButton", "GreenToIce"})
    EXPECT_TRUE(Has(buttons, name)) << name;
  EXPECT_FALSE(Has(buttons, "Level2")) << "not unlocked yet";
  EXPECT_FALSE(Has(buttons, "Level3")) << "not installed yet";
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

// The keys go down in the same frames as the clicks of the test before: 80, 150 and 360. Each is
// released one frame later, so confirm is up again long before its second press at 360.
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

// The video is clicked at frame 90 and closed at 420: 330 frames, or 5.5 s at 60 a second, just
// past the five seconds it plays.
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

  // No input and only ten frames: the gems and the sound setting can come only from what the first
  // run left in the data folder.
  json second = Play(scratch, "", 10);
  EXPECT_EQ(second["store"]["gemsOwned"], 10);
  EXPECT_EQ(second["store"]["IsSoundEnabled"], 0);
}

// The moves that run level 1 to its flag, from a script that starts with the level, moved
// `frames` later.
std::string Level1RunFrom(int frames) {
  std::ifstream in(std::string(LEAPLING_SOURCE_DIR) + "/tests/scenarios/level1_run.txt");
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    // Comments and blank lines carry no frame number to move, so they are dropped.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int frame = 0;
    std::string rest;
    // Reading the number stops at the blank behind it, and that blank stays at the front of rest.
    // With frames at 211, "100 press right" becomes 311 followed by " press right", so no
    // separator is added on output.
    words >> frame;
    std::getline(words, rest);
    out << frame + frames << rest << "\n";
  }
  return out.str();
}

// Plays one script twice, each time as a new player: first cut short to look at the game-over
// panel, then in full to check the events and the store. A third, short run reads the store back.
TEST(MenusToLevel, ANewPlayersFirstSessionIsKeptForTheNext) {
  TemporaryFolder scratch;
  std::string script = "80 click PlayButton\n150 click Level1\n" +
                       // Level 1 comes in at frame 211 of this run instead of 0.
                       Level1RunFrom(211) +
                       "# the won panel's buttons have come: on to level 2\n"
                       "2800 click NextButton\n"
                       "# right is still held: into the first gap, and a free reborn\n"
                       "3320 release right\n"
                       "3340 click RebornButton\n"
                       "3480 click PauseButton\n"
                       "3530 click SoundButton\n"
                       "3550 click RestartButton\n";
  // Stops at frame 3330, between the hero's death and the click on the reborn button at 3340,
  // while the panel is still open.
  json gameOver = Play(scratch, script, 3330);
  ASSERT_EQ(gameOver["level"]["state"], "Dying") << gameOver.dump(1);
  for (const char* name : {"RebornButton", "VideoButton", "NoButton", "GemsButton"})
    EXPECT_TRUE(Has(Buttons(gameOver), name)) << name;
  // The shortened run has already saved its progress in scratch. The full run needs an empty
  // folder, or the unlocked levels, the gems and the course of the menus would start from that
  // progress.
  TemporaryFolder fresh;
  // The restart is clicked at 3550, so the run ends 50 frames into the new attempt, while the
  // level is still getting ready.
  json first = Play(fresh, script, 3600);
  ASSERT_EQ(first["scene"], "2") << first.dump(1);
  EXPECT_EQ(first["level"]["state"], "GettingReady") << "restarted";
  std::vector<std::string> events;
  // Joins each event with its level, as in "LevelStarted:1", so that one comparison covers names,
  // levels and order. Being reborn continues the attempt on level 2, while the restart logs a
  // second LevelStarted.
  for (const json& e : first["analytics"]) events.push_back(e["event"].get<std::string>() + ":" + e["level_no"].dump());
  EXPECT_EQ(events, (std::vector<std::string>{"LevelStarted:1", "TutorialEnded:1", "LevelEnded:1", "LevelStarted:2",
                                              "PlayerReborns:2", "LevelStarted:2"}));
  const json& store = first["store"];
  EXPECT_EQ(store["levelsUnlocked"], 2);
  EXPECT_EQ(store["starsLevel_1"], 2) << "the run takes 7 of level 1's 14 coins: two stars";
  EXPECT_EQ(store["gemsOwned"], 7) << "a gem for each star; the reborn on level 2 is free";
  EXPECT_EQ(store["IsSoundEnabled"], 0);

  // Starting the program again and staying in the menu must leave the store as it was: it is
  // compared whole, not just in the values checked above.
  json later = Play(fresh, "", 10);
  EXPECT_EQ(later["scene"], "0A");
  EXPECT_EQ(later["store"], store);
}

}  // namespace
