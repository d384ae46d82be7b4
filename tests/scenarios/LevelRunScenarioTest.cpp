#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FlatLevelMap.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A scratch folder for one run's script, map, data and report.
class Scratch {
 public:
  Scratch() : path_(fs::temp_directory_path() / ("lp_scenario_" + std::to_string(::getpid()) + "_" +
                                                  std::to_string(counter_++))) {
    fs::create_directories(path_);
  }
  ~Scratch() { fs::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& text) const {
    std::string file = (path_ / name).string();
    std::ofstream(file) << text;
    return file;
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Runs the real program headless and reads its report; the exit status must be 0.
json RunLevel(const Scratch& scratch, const std::string& args) {
  std::string report = scratch.File("report.json");
  std::string command = std::string(LEAPLING_BINARY_DIR) + "/leapling --headless --data-dir " + scratch.File("data") +
                        " " + args + " --report " + report + " > " + scratch.File("out.txt") + " 2>&1";
  int status = std::system(command.c_str());
  std::ifstream out(scratch.File("out.txt"));
  std::stringstream printed;
  printed << out.rdbuf();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << printed.str();
  std::ifstream in(report);
  if (!in) return json();
  return json::parse(in);
}

TEST(LevelRunScenarioTest, ANewPlayerDismissesTheTutorialPlaysAndPauses) {
  Scratch scratch;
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
  Scratch scratch;
  leapling::testing::FlatLevelMapSettings settings;
  settings.width = 60;
  settings.levelNumber = 4;
  settings.gameSecAllowed = 2;
  std::string map = scratch.Write("short.tmj", leapling::testing::FlatLevelMap(settings).dump(1));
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
