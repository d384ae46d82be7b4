/*
 * Checks how the fade panel uncovers a level after a load and how a covered screen loads the
 * pending scene. The load needs both the restart flag and a completed fade, so the tests set these
 * by hand, together or one without the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

TEST(SceneChangeTest, TheFadePanelUncoversTheLevelAndSwitchesItselfOff) {
  LevelWorld level;
  int frames = level.FramesUntil([&] { return !level.IsActive("FadePanel"); });
  EXPECT_NEAR(frames, 31, 1) << "a 0.5 s uncover";
  EXPECT_FALSE(level.level().fadeCompleted);
}

TEST(SceneChangeTest, ACoveredScreenLoadsThePendingSceneAgain) {
  LevelWorld level;
  ASSERT_GT(level.PlayUntilInGame(), 0);
  // Once the scene has been loaded again this pointer is only compared, not followed, since its
  // level has been replaced.
  LevelManager* before = &level.level();
  level.Object("FadePanel").SetActive(true);
  level.AnimatorAt("FadePanel").SetBool("isFadeIn", true);
  before->restarting = true;
  int frames = level.FramesUntil([&] { return level.world().FindObjectOfType<LevelManager>() != before; });
  EXPECT_NEAR(frames, 32, 2) << "the 0.5 s cover, then the load at the end of the next frame";
  LevelManager* after = level.world().FindObjectOfType<LevelManager>();
  ASSERT_NE(after, nullptr);
  // Gives the new level its first frame before its state is read.
  level.Frame();
  EXPECT_EQ(after->gameState, State::GettingReady);
  EXPECT_FALSE(after->fadeCompleted);
  EXPECT_EQ(level.AnalyticsEvents(), (std::vector<std::string>{"LevelStarted:2", "LevelStarted:2"}));
}

TEST(SceneChangeTest, NothingLoadsUntilTheFadeHasCompleted) {
  LevelWorld level;
  ASSERT_GT(level.PlayUntilInGame(), 0);
  LevelManager* before = &level.level();
  before->restarting = true;
  // Twice the length of a cover, so a load that did not wait for the fade would show.
  level.Frames(60);
  EXPECT_EQ(level.world().FindObjectOfType<LevelManager>(), before);
}

}  // namespace
}  // namespace leapling::testing
