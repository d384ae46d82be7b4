/*
 * Drives the on-screen controls with simulated fingers at fixed points of the picture. A touch is
 * given as finger, place and whether it is down, and the frame run after it lets the hero or the
 * level respond.
 */
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/player/PlayerController.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// Centres of the on-screen controls in the 1280x720 picture, origin top left.
constexpr lp::Vector2 kLeft{110, 610}, kRight{280, 610}, kJump{1170, 590}, kPause{1210, 70};

class ControlsTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so each test can rely on the level
  // being in play.
  void SetUp() override { ASSERT_GT(level.PlayUntilInGame(), 0); }
  PlayerController& hero() const { return *level.level().player; }
  LevelWorld level;
};

TEST_F(ControlsTest, HeldArrowsMoveTheHeroUntilTheyAreLetGo) {
  level.Touch(1, kRight, true);
  level.Frame();
  EXPECT_TRUE(hero().isMoveRight);
  level.Frames(30);
  EXPECT_TRUE(hero().isMoveRight) << "held, not clicked";
  level.Touch(1, kRight, false);
  level.Frame();
  EXPECT_FALSE(hero().isMoveRight);

  level.Touch(2, kLeft, true);
  level.Frame();
  EXPECT_TRUE(hero().isMoveLeft);
  level.Touch(2, kLeft, false);
  level.Frame();
  EXPECT_FALSE(hero().isMoveLeft);
}

TEST_F(ControlsTest, RunningAndJumpingAtOnceUsesTwoFingers) {
  float startX = hero().transform()->position().x;
  level.Touch(1, kRight, true);
  level.Frames(10);
  // Finger 2 goes down while finger 1 still holds the arrow; each needs its own number to be
  // followed separately.
  level.Touch(2, kJump, true);
  level.Frame();
  EXPECT_TRUE(hero().JumpButtonPressed);
  EXPECT_TRUE(hero().isMoveRight) << "the second finger leaves the first one's button held";
  level.Frames(10);
  // Ten frames into the jump the hero must still be rising.
  EXPECT_GT(hero().playerVelocity.y, 0.f);
  level.Touch(2, kJump, false);
  level.Touch(1, kRight, false);
  level.Frame();
  EXPECT_GT(hero().transform()->position().x, startX);
}

// Unlike the arrows, which act while held, this button needs the press and the release, so the
// state is checked after each.
TEST_F(ControlsTest, ThePauseButtonPausesTheLevel) {
  level.Touch(1, kPause, true);
  level.Frame();
  EXPECT_EQ(level.state(), State::InGame) << "a click pauses when the finger is lifted";
  level.Touch(1, kPause, false);
  level.Frame();
  EXPECT_EQ(level.state(), State::PausedScreen);
}

}  // namespace
}  // namespace leapling::testing
