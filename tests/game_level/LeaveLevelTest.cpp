// Leaving a level behind the fade: restart, next level, back to the level selection.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {
namespace {

// Each test plays one level, asks its controller to leave, and judges the result by the name of
// the scene that is active after the fade.
class LeaveLevelTest : public ::testing::Test {
 protected:
  void Play(int levelNumber) {
    world.reset();
    world = std::make_unique<LevelWorld>(LevelSettings().Level(levelNumber).InPlay());
  }
  // The scene loaded once the fade has covered the screen.
  std::string SceneAfterTheFade() {
    // A load is recognised by a changed controller, not by the scene's name, because a restart
    // loads "test" again. If nothing loads within 120 frames, the old name is returned, so the
    // caller's comparison decides.
    LevelManager* before = &world->level();
    world->FramesUntil([&] { return world->world().FindObjectOfType<LevelManager>() != before; }, 120);
    return world->world().activeSceneName();
  }
  std::unique_ptr<LevelWorld> world;
};

TEST_F(LeaveLevelTest, RestartLoadsTheLevelAgainBehindTheFade) {
  Play(3);
  world->level().StartRestart();
  EXPECT_TRUE(world->IsActive("FadePanel"));
  EXPECT_TRUE(world->AnimatorAt("FadePanel").GetBool("isFadeIn"));
  world->Frame();
  EXPECT_EQ(world->world().activeSceneName(), "test") << "not before the screen is covered";
  EXPECT_EQ(SceneAfterTheFade(), "test");
  // Tells a real reload from none: the old level was in play, and only a fresh one is getting
  // ready.
  EXPECT_EQ(world->world().FindObjectOfType<LevelManager>()->gameState, LevelManager::GameStates::GettingReady);
}

TEST_F(LeaveLevelTest, TheLevelSelectionIsOneFadeAway) {
  Play(3);
  world->level().StartLoadMenu();
  EXPECT_EQ(SceneAfterTheFade(), "0B");
}

// No scene for level 8 is in this world's catalog, so the request for the next level turns into a
// request for the level selection.
TEST_F(LeaveLevelTest, TheNextLevelOfALevelNotInstalledYetLeadsBackToTheLevelSelection) {
  Play(7);
  world->level().StartNextLevel();
  EXPECT_TRUE(world->level().loadingMenu);
  EXPECT_FALSE(world->level().loadingNextLevel);
  EXPECT_EQ(SceneAfterTheFade(), "0B");
}

TEST_F(LeaveLevelTest, AfterTheLastLevelTheNextButtonLoadsNothingAndSaysSo) {
  Play(60);
  // The won panel shows its all-levels message only after a win, so the flag comes first.
  world->level().ReachedWinningFlag();
  world->level().StartNextLevel();
  world->Frames(30);
  EXPECT_TRUE(world->AnimatorAt("GameWonPanel").IsInState("GameWonPanel_all_levels_fade_in"));
  EXPECT_TRUE(world->IsActive("GameWonPanel/Frame/AllLevels"));
  EXPECT_FALSE(world->IsActive("FadePanel"));
  EXPECT_EQ(world->world().activeSceneName(), "test");
}

TEST(NextLevel, FromAnInstalledLevelTheNextOneInTheBuildOrderLoads) {
  LevelWorld world(LevelSettings().InPlay());
  // This replaces the level that LevelWorld was built with. Its stored controller belongs to the
  // old scene, so the test looks up the controller in the world each time.
  world.world().LoadSceneNow("1");
  // Level 1 may stop at a tutorial instead of going into play, so either state ends the wait.
  world.FramesUntil([&] { return world.world().FindObjectOfType<LevelManager>()->gameState ==
                                 LevelManager::GameStates::InGame || world.world().FindObjectOfType<LevelManager>()->TutorialShowing(); });
  LevelManager& one = *world.world().FindObjectOfType<LevelManager>();
  one.StartNextLevel();
  EXPECT_TRUE(one.loadingNextLevel);
  // After this wait the scene has changed and the reference to level 1's controller may no longer
  // be used.
  world.FramesUntil([&] { return world.world().activeSceneName() != "1"; }, 120);
  EXPECT_EQ(world.world().activeSceneName(), "2");
  EXPECT_EQ(world.world().FindObjectOfType<LevelManager>()->levelNumber, 2);
}

}  // namespace
}  // namespace leapling::testing
