/*
 * Checks two transitions that take many frames: the fade panel around a scene load, and the camera
 * slide to a reborn point. Each test builds its own LevelWorld, sets flags on the level controller
 * or on an animator by hand, and then steps frames until a condition holds. The frame counts that
 * come back stand for the durations, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "game/world/RBPoint.h"

#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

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
  // The reload replaces the controller, so after it this pointer serves only for comparison; the
  // new controller has to be looked up again.
  LevelManager* before = &level.level();
  level.Object("FadePanel").SetActive(true);
  level.AnimatorAt("FadePanel").SetBool("isFadeIn", true);
  before->restarting = true;
  int frames = level.FramesUntil([&] { return level.world().FindObjectOfType<LevelManager>() != before; });
  EXPECT_NEAR(frames, 32, 2) << "the 0.5 s cover, then the load at the end of the next frame";
  LevelManager* after = level.world().FindObjectOfType<LevelManager>();
  ASSERT_NE(after, nullptr);
  level.Frame();
  EXPECT_EQ(after->gameState, State::GettingReady);
  EXPECT_FALSE(after->fadeCompleted);
  // Each load reports its own start, so the reload adds a second entry with the same level number.
  EXPECT_EQ(level.AnalyticsEvents(), (std::vector<std::string>{"LevelStarted:2", "LevelStarted:2"}));
}

TEST(SceneChangeTest, NothingLoadsUntilTheFadeHasCompleted) {
  LevelWorld level;
  ASSERT_GT(level.PlayUntilInGame(), 0);
  LevelManager* before = &level.level();
  // The flag alone is only a request. The covered reload takes about 32 frames, so 60 frames would
  // show a load that did not wait for the fade.
  before->restarting = true;
  level.Frames(60);
  EXPECT_EQ(level.world().FindObjectOfType<LevelManager>(), before);
}

TEST(CameraSlideTest, TheCameraSlidesRightUntilTheRebornPointIsAtTheFollowLine) {
  LevelWorld level;
  ASSERT_GT(level.PlayUntilInGame(), 0);
  lp::GameObject* point = level.world().CreateObject("RebornPoint");
  point->transform()->SetPosition({40, 1, 0});
  LevelManager& lm = level.level();
  lm.rbPoint_leftmost = point->AddComponent<RBPoint>();
  // Set beforehand so that the false at the end proves that finishing the slide brought the
  // interface back.
  level.AnimatorAt("GameUICanvas").SetBool("isFadeOut", true);
  lm.isLerping = true;
  lp::Transform& camera = *lm.mainCam->transform();
  float y = camera.position().y;
  int frames = level.FramesUntil([&] { return !lm.isLerping; });
  // 15 units/s from x 10 until the point stands at 42 % of the 20-unit view.
  EXPECT_NEAR(frames, 128, 2);
  // The view's left edge lies 10 units left of the camera, so the point at 40 stands at 42 % when
  // the camera is at 40 + 10 - 8.4 = 41.6. From x 10 that is 31.6 units at 0.25 a frame, about 127
  // frames. The slide stops on the first frame at or past this line, hence an overshoot of at most
  // one step.
  EXPECT_GE(camera.position().x, 40 + 10 - 0.42f * 20);
  EXPECT_LT(camera.position().x, 40 + 10 - 0.42f * 20 + 0.26f);
  EXPECT_FLOAT_EQ(camera.position().y, y) << "only to the right";
  EXPECT_FALSE(level.AnimatorAt("GameUICanvas").GetBool("isFadeOut")) << "the interface comes back";
}

}  // namespace
}  // namespace leapling::testing
