#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// An enemy that records what the level's sweeps asked of it.
class RecordingMonster : public Monster {
  LP_COMPONENT(RecordingMonster)
 public:
  // A stand-in without an enemy's parts: it skips the real enemy's creation and frame.
  void Initialization() override {}
  void Update() override {}
  int freezes = 0, unfreezes = 0;
  void Freeze() override { ++freezes; }
  void Unfreeze() override { ++unfreezes; }
};

// An enemy is a body object with the enemy object as its child; `x` is the body's.
RecordingMonster& AddEnemy(lp::World& world, float x) {
  lp::GameObject* body = world.CreateObject("EnemyBody");
  body->transform()->SetPosition({x, 1, 0});
  return *world.CreateObject("Enemy", body)->AddComponent<RecordingMonster>();
}

TEST(ReadyPhaseTest, TheLevelStartsFrozenBehindTheReadyScreen) {
  LevelWorld level(LevelSettings().Level(7));
  level.Frame();
  EXPECT_EQ(level.state(), State::GettingReady);
  EXPECT_TRUE(level.IsActive("ReadyCanvas"));
  EXPECT_EQ(LevelWorld::Label(level.level().levelNoText), "Level 7");
  EXPECT_FALSE(level.IsActive("GameUICanvas"));
  EXPECT_FALSE(level.IsActive("PausedPanel"));
  EXPECT_TRUE(level.IsActive("FadePanel"));
  EXPECT_FALSE(level.IsActive("HurryUpText"));
  EXPECT_EQ(LevelWorld::Label(level.level().GameSecLeftText), "300");
  EXPECT_EQ(LevelWorld::Label(level.level().scoreText), "000000");
  EXPECT_EQ(LevelWorld::Label(level.level().coinsObtainedText), "000");
  EXPECT_FALSE(level.level().GameSecLeftRunning);
  ASSERT_NE(level.level().player, nullptr);
  EXPECT_TRUE(level.level().player->isPauseFrozen);
  ASSERT_NE(level.level().activatorBoxCol, nullptr);
  EXPECT_FALSE(level.level().activatorBoxCol->enabled());
  EXPECT_EQ(level.MusicState(), 0) << "the music waits for the first resume";
  EXPECT_EQ(level.AnalyticsEvents(), std::vector<std::string>{"LevelStarted:7"});
  EXPECT_EQ(level.level().rebornGems_base, 2);
}

TEST(ReadyPhaseTest, TheReadyScreenStaysThenFadesThenTheInterfaceFadesIn) {
  LevelWorld level;
  lp::Animator& ready = level.AnimatorAt("ReadyCanvas");
  // 1.5 s of stay: the fade is asked for in the frame in which the stay runs out.
  int stay = level.FramesUntil([&] { return ready.GetBool("isFading"); });
  EXPECT_NEAR(stay, 90, 1);
  EXPECT_TRUE(level.IsActive("ReadyCanvas"));
  // 0.5 s of fade, counted from the next frame: then the in-play interface shows.
  int fade = level.FramesUntil([&] { return level.IsActive("GameUICanvas"); });
  EXPECT_NEAR(fade, 30, 1);
  EXPECT_FALSE(level.IsActive("ReadyCanvas"));
  EXPECT_EQ(level.state(), State::GettingReady);
  // The end of the interface's 0.4 s fade-in starts play.
  int fadeIn = level.PlayUntilInGame();
  EXPECT_NEAR(fadeIn, 24, 1);
}

TEST(ReadyPhaseTest, TheFirstResumeStartsTheMusicTheTimerAndTheHero) {
  LevelWorld level;
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_TRUE(level.level().GameSecLeftRunning);
  EXPECT_FALSE(level.level().firstStart);
  EXPECT_EQ(level.MusicState(), 3) << "the level's theme plays";
  EXPECT_FALSE(level.level().player->isPauseFrozen);
  EXPECT_TRUE(level.level().activatorBoxCol->enabled());
  float before = level.level().GameSecLeft;
  level.Frames(60);
  EXPECT_NEAR(before - level.level().GameSecLeft, 1.f, 1e-3f);
}

TEST(ReadyPhaseTest, EnemiesInViewAtTheStartAppearAndEveryoneIsUnfrozenOnce) {
  LevelWorld level;
  float activatorX = level.level().activator->transform()->position().x;
  RecordingMonster& inView = AddEnemy(level.world(), activatorX - 1);
  RecordingMonster& ahead = AddEnemy(level.world(), activatorX + 5);
  level.Frame();
  EXPECT_EQ(inView.freezes, 1);
  EXPECT_EQ(ahead.freezes, 1);
  EXPECT_EQ(inView.unfreezes, 0);
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_TRUE(inView.appeared);
  EXPECT_FALSE(ahead.appeared) << "enemies beyond the activation area wait for it";
  // The start-of-level call, then the sweep of everything; the enemy kinds decide what
  // an Unfreeze does before they have appeared.
  EXPECT_EQ(inView.unfreezes, 2);
  EXPECT_EQ(ahead.unfreezes, 1);
}

TEST(ReadyPhaseTest, TheCameraChildrenArePlacedAroundTheView) {
  LevelWorld level;
  // The shell's camera shows x from 0 to 20.
  const LevelManager& lm = level.level();
  EXPECT_NEAR(lm.activator->transform()->position().x, 20.7f, 1e-4f);
  EXPECT_NEAR(lm.sweepingShredder->transform()->position().x, 23.5f, 1e-4f);
  EXPECT_NEAR(lm.leftShredder->transform()->position().x, -2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(lm.sweepingShredder->transform()->position().y, lm.activator->transform()->position().y);
  EXPECT_EQ(lm.activator->parent(), lm.mainCam->gameObject()) << "they travel with the camera";
}

}  // namespace
}  // namespace leapling::testing
