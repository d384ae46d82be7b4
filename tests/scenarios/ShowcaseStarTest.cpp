// The showcase's star played inside the test: the box, the star on it, and what it does.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"
#include "game/world/InvincibleFood.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {
namespace {

TEST(ShowcaseStar, TheStarBoxsStarWaitsOnTheBoxWhereAHeroOnItTakesItAndThenKnocksOffTheSpikyOne) {
  LevelWorld level(LevelWorld::MapFile{"scenes/showcase/walkers_and_blocks.tmj"}, LevelSettings().InPlay());
  lp::Vector3 box = level.Object("Star box").transform()->position();
  level.hero().HurtInvincibleTimeLeft = 1e6;  // blinking, past the rabbit on the way
  level.StepHeroTo(box.x);
  level.hero().HurtInvincibleTimeLeft = 0;
  level.PutHero({box.x, 2, 0}, {0, 18});  // up into the box from below
  ASSERT_GT(level.FramesUntil([&] { return level.SoundsPlayed("collectableAppears") == 1; }, 60), 0);
  InvincibleFood& star = *level.Object("InvincibleFood/Star").GetComponent<InvincibleFood>();
  ASSERT_GT(level.FramesUntil([&] { return !star.Appearing; }, 120), 0);
  EXPECT_NEAR(star.transform()->position().y, box.y + 1.5f, 1e-4) << "on the box's top";
  level.PutHero({box.x, box.y + 1, 0}, {0, 0});  // standing on the box
  ASSERT_GT(level.FramesUntil([&] { return level.hero().isInvincible; }, 10), 0);

  Monster& spiky = *level.Object("Spiky/Enemy").GetComponent<Monster>();
  level.PutHero({box.x + 3, 2, 0}, {0, 0});
  level.StepHeroTo(spiky.body()->transform()->position().x - 5);
  ASSERT_TRUE(spiky.appeared);
  ASSERT_FALSE(spiky.stompable);
  level.StepHeroTo(spiky.body()->transform()->position().x);
  level.Frames(2);
  EXPECT_TRUE(spiky.isDying);
  EXPECT_TRUE(spiky.anim->GetBool("isKilled"));
  EXPECT_FALSE(level.hero().isDying);
}

}  // namespace
}  // namespace leapling::testing
