/*
 * Checks where logged events go: to a list in memory and, as one JSON line each, to a file in the
 * user data folder. When the file cannot be used the event still reaches the list, and a message
 * goes to stderr. Analytics and the folder override are static state shared by the whole process,
 * so the fixture sets them up afresh around each test.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include "platform/store/UserDataFolder.h"
#include "support/OpenDescriptors.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::TemporaryFolder;

using lp::Analytics;

class AnalyticsTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  void SetUp() override {
    Analytics::Reset();
    lp::UserDataFolder::SetOverride(folder.path());
  }
  // Runs before the folder member is destroyed, so the log is reset and the override lifted while
  // the directory still exists.
  void TearDown() override {
    Analytics::Reset();
    lp::UserDataFolder::SetOverride("");
  }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesInTheUserDataFolder) {
  const std::string file = (folder / Analytics::kDefaultFileName);
  // The line from an earlier run must survive, which shows that the log is appended to and not
  // started anew.
  TemporaryFolder::WriteFile(file, "{\"event\":\"FromAnEarlierRun\",\"params\":{}}\n");

  Analytics::LogEvent("LevelStarted", {{"level_no", 3}});
  // Covers a whole number, a text, a fraction and a truth value; the file must keep them in the
  // order given here, not sorted by name.
  Analytics::LogEvent("RateNo", {{"level_no", 21}, {"answer", std::string("later")}, {"score", 0.5}, {"first", true}});
  Analytics::LogEvent("TutorialEnded");

  EXPECT_EQ(TemporaryFolder::Read(file),
            "{\"event\":\"FromAnEarlierRun\",\"params\":{}}\n"
            "{\"event\":\"LevelStarted\",\"params\":{\"level_no\":3}}\n"
            "{\"event\":\"RateNo\",\"params\":{\"level_no\":21,\"answer\":\"later\",\"score\":0.5,\"first\":true}}\n"
            "{\"event\":\"TutorialEnded\",\"params\":{}}\n");
}

TEST_F(AnalyticsTest, ThisRunsEventsAreKeptInMemoryEvenWithoutAFile) {
  Analytics::SetOutputFile("");
  Analytics::LogEvent("LevelStarted", {{"level_no", 1}});
  Analytics::LogEvent("LevelEnded", {{"level_no", 1}});
  const std::vector<lp::AnalyticsEvent> expected = {
      {"LevelStarted", {{"level_no", 1}}},
      {"LevelEnded", {{"level_no", 1}}},
  };
  EXPECT_EQ(Analytics::EventsThisRun(), expected);
  EXPECT_FALSE(std::filesystem::exists((folder / Analytics::kDefaultFileName)));
  Analytics::Reset();
  EXPECT_TRUE(Analytics::EventsThisRun().empty());
}

TEST_F(AnalyticsTest, UnwritableFileDoesNotLoseTheEvents) {
  // The parent folder does not exist, so the file cannot be created.
  Analytics::SetOutputFile((folder / "missing-folder/analytics.jsonl"));
  ::testing::internal::CaptureStderr();
  Analytics::LogEvent("PlayerReborns", {{"level_no", 7}});
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing-folder/analytics.jsonl"), std::string::npos);
  EXPECT_EQ(Analytics::EventsThisRun().size(), 1u);
}

TEST_F(AnalyticsTest, ALinkPlantedAsTheLogIsNotWrittenThrough) {
  TemporaryFolder elsewhere;
  const std::string victim = (elsewhere / "victim.txt");
  TemporaryFolder::WriteFile(victim, "mine\n");
  // The link sits at the default log path, so opening it in the usual way would append the event
  // to victim.txt in the other folder.
  std::filesystem::create_symlink(victim, (folder / Analytics::kDefaultFileName));
  ::testing::internal::CaptureStderr();
  Analytics::LogEvent("LevelStarted", {{"level_no", 3}});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(TemporaryFolder::Read(victim), "mine\n");
  EXPECT_NE(said.find("is a symbolic link"), std::string::npos) << said;
  EXPECT_EQ(Analytics::EventsThisRun().size(), 1u);
}

TEST_F(AnalyticsTest, TheLogIsNotInheritedByProgramsTheGameStarts) {
  Analytics::LogEvent("LevelStarted", {{"level_no", 1}});
  auto descriptors = lp::testing::DescriptorsOn((folder / Analytics::kDefaultFileName));
  // The log stays open after an event, on exactly one descriptor. Close-on-exec makes the system
  // close it when a child process starts another program.
  ASSERT_EQ(descriptors.size(), 1u);
  EXPECT_TRUE(lp::testing::IsCloseOnExec(descriptors[0]));
}

}  // namespace
