// The first row of bricks and boxes of level 1, played inside the test.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/world/TransformFood.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling::testing {
namespace {

using Form = PlayerController::PlayerStates;

// The hero on the ground under the block `name`, jumping up into it.
void JumpInto(LevelWorld& level, const std::string& name) {
  lp::Vector3 block = level.Object(name).transform()->position();
  level.PutHero({block.x, 2, 0}, {0, 18});
  level.FramesUntil([&] { return level.hero().playerVelocity.y <= 0; }, 60);
  level.Frames(2);
  level.FramesUntil([&] { return level.hero().CannotKnockBlockTimeLeft <= 0; }, 60);
}

TEST(Level1Boxes, TheGrowthBoxsItemComesDownToTheSmallHeroWhoGrowsAndThenShattersABrickAndTakesTheBoxsCoin) {
  LevelWorld level(LevelWorld::MapFile{"scenes/levels/1.tmj"}, LevelSettings().Store("viewedTutorial", 1).InPlay());
  JumpInto(level, "Growth box");
  TransformFood& item = *level.Object("TransformFood/Item").GetComponent<TransformFood>();
  ASSERT_GT(level.FramesUntil([&] { return item.Appeared; }, 120), 0);
  // It runs right along the bricks and drops to the ground; the hero waits there.
  level.PutHero({20.5f, 2, 0}, {0, 0});
  ASSERT_GT(level.FramesUntil([&] { return level.hero().playerState == Form::Super; }, 300), 0);
  EXPECT_EQ(level.level().scoreObtainedInLevel, item.ScoreValue);

  JumpInto(level, "First brick");
  EXPECT_FALSE(level.Object("First brick/Body").GetComponent<lp::BoxCollider2D>()->enabled()) << "shattered";
  EXPECT_EQ(level.SoundsPlayed("brickSmashed"), 1);
  JumpInto(level, "First coin box");
  EXPECT_EQ(level.level().coinsObtainedThisLevel, 1);
  EXPECT_EQ(LevelWorld::Label(level.level().coinsObtainedText), "001");
}

}  // namespace
}  // namespace leapling::testing
