#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/LevelWorld.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// The time label frame by frame from the first frame of play, as runs of (label, frames),
// until the state leaves InGame or `limit` frames have passed.
std::vector<std::pair<std::string, int>> LabelRuns(LevelWorld& level, int limit) {
  std::vector<std::pair<std::string, int>> runs;
  for (int i = 0; i < limit && level.state() == State::InGame; ++i) {
    level.Frame();
    std::string label = LevelWorld::Label(level.level().GameSecLeftText);
    if (runs.empty() || runs.back().first != label)
      runs.emplace_back(label, 1);
    else
      ++runs.back().second;
  }
  return runs;
}

TEST(CountdownTest, TheLabelShowsTheTimeLeftRoundedUpAndChangesOncePerSecond) {
  LevelWorld level(LevelSettings().Seconds(300));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_EQ(LevelWorld::Label(level.level().GameSecLeftText), "300");
  auto runs = LabelRuns(level, 60 * 3 + 30);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].first, "300");
  EXPECT_EQ(runs[1].first, "299");
  EXPECT_EQ(runs[2].first, "298");
  EXPECT_EQ(runs[3].first, "297");
  EXPECT_NEAR(runs[0].second, 60, 1);
  EXPECT_NEAR(runs[1].second, 60, 1);
  EXPECT_NEAR(runs[2].second, 60, 1);
}

TEST(CountdownTest, TheHeroDiesOneFrameAfterTheLabelReachesZero) {
  LevelWorld level(LevelSettings().Seconds(3));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  auto runs = LabelRuns(level, 60 * 10);
  ASSERT_EQ(level.state(), State::Dying);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].first, "003");
  EXPECT_EQ(runs[1].first, "002");
  EXPECT_EQ(runs[2].first, "001");
  EXPECT_EQ(runs[3].first, "000");
  EXPECT_NEAR(runs[2].second, 120, 1) << "\"001\" from 1 s down to -1 s";
  // "000" shows in the frame in which the time drops past -1 s; the next frame, the last
  // of the run, kills the hero.
  EXPECT_EQ(runs[3].second, 2);
  EXPECT_TRUE(level.level().player->isDying);
  EXPECT_LE(level.level().GameSecLeft, -1.f);
}

TEST(CountdownTest, AFrozenTimerNeitherCountsNorRunsOut) {
  LevelWorld level(LevelSettings().Seconds(2));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  level.Frames(30);
  level.level().isTimeFrozen = true;
  std::string label = LevelWorld::Label(level.level().GameSecLeftText);
  float left = level.level().GameSecLeft;
  level.Frames(60 * 5);
  EXPECT_EQ(level.state(), State::InGame);
  EXPECT_EQ(LevelWorld::Label(level.level().GameSecLeftText), label);
  EXPECT_FLOAT_EQ(level.level().GameSecLeft, left);
}

TEST(CountdownTest, TheHurryUpWarningComesOnceBelowFiftySeconds) {
  LevelWorld level(LevelSettings().Seconds(51));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  int frames = level.FramesUntil([&] { return level.IsActive("HurryUpText"); });
  // 51 s - 61 frames is the first value below 50 s.
  EXPECT_NEAR(frames, 61, 1);
  EXPECT_LT(level.level().GameSecLeft, 50.f);
  EXPECT_GT(level.level().GameSecLeft, 49.9f);
  EXPECT_TRUE(level.level().HurryUpFlashing);
  EXPECT_TRUE(level.level().HurryUpAlready);
  EXPECT_EQ(level.AnimatorAt("HurryUpText").CurrentStateName(), "hurryup_flash");
  EXPECT_EQ(level.SoundsPlayed("clockTicking"), 1);
  // The flashing ends by itself and switches the sign off; the warning does not return.
  int flash = level.FramesUntil([&] { return !level.IsActive("HurryUpText"); });
  EXPECT_NEAR(flash, 180, 2);
  EXPECT_FALSE(level.level().HurryUpFlashing);
  level.Frames(60 * 5);
  EXPECT_FALSE(level.IsActive("HurryUpText"));
  EXPECT_EQ(level.SoundsPlayed("clockTicking"), 1);
}

TEST(CountdownTest, ALevelAllowingLessThanFiftySecondsWarnsInItsFirstFrameOfPlay) {
  LevelWorld level(LevelSettings().Seconds(30));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_EQ(level.SoundsPlayed("clockTicking"), 0) << "the ready phase does not count down";
  level.Frame();
  EXPECT_TRUE(level.IsActive("HurryUpText"));
  EXPECT_EQ(level.SoundsPlayed("clockTicking"), 1);
}

}  // namespace
}  // namespace leapling::testing
