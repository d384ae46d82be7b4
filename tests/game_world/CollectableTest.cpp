/*
 * Follows items from their appearance to the hero's touch: the loose coin, the growth item and the
 * star. The two power-ups come out of a reward box, so their tests first call Release, which
 * knocks the box and moves the hero away, then wait for the rise to end, and only then call Touch.
 * The results are read from the level's score and coin counters, the sounds, the score texts and
 * the hero's form. Several tests set isTransitionFrozen by hand to separate a form change from a
 * freeze of the whole level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BlockLevel.h"
#include "game/world/CollectableCoin.h"
#include "game/world/InvincibleFood.h"
#include "game/world/TransformFood.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using Form = PlayerController::PlayerStates;

// The score texts are a pool that belongs to the level; an entry is active only while it is being
// shown, so the number of active ones tells how many texts are on screen.
int ActiveTexts(const LevelWorld& level) {
  const auto& texts = level.level().scoreEarnedCanvases;
  return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](lp::GameObject* t) { return t->activeSelf(); }));
}

LevelMap OneCoin() {
  LevelMap map = LevelMap::OnFloor("..H..o..................................");
  map.Place('o', "CollectableCoin", {}, "Coin");
  return map;
}

TEST(CollectableCoinTest, ATakenCoinCountsOneCoinAndItsPointsWithoutATextAndLeavesItsSparkle) {
  LevelWorld level(OneCoin(), LevelSettings().InPlay());
  EXPECT_EQ(LevelManager::coinsThisLevel, 1) << "counted from its creation";
  CollectableCoin& coin = *level.Object("Coin").GetComponent<CollectableCoin>();
  ASSERT_FALSE(coin.glitter->activeSelf());
  // The hero is put right on the coin without speed, so the contact does not depend on walking
  // there. Three frames leave time for the physics step and its report.
  level.PutHero(level.Object("Coin").transform()->position(), {0, 0});
  level.Frames(3);
  EXPECT_FALSE(level.IsActive("Coin"));
  EXPECT_EQ(level.level().coinsObtainedThisLevel, 1);
  EXPECT_EQ(level.level().scoreObtainedInLevel, coin.CoinScoreValue);
  EXPECT_EQ(ActiveTexts(level), 0);
  EXPECT_EQ(level.SoundsPlayed("floatingCoinCollected"), 1);
  EXPECT_TRUE(coin.glitter->activeSelf());
  EXPECT_EQ(coin.glitter->transform()->position(), coin.spawnPos->transform()->position());
  EXPECT_GT(level.FramesUntil([&] { return !coin.glitter->activeSelf(); }, 60), 0) << "the sparkle plays once";
  // This is the total the level offers, not what is left of it, so taking the coin must not lower
  // it.
  EXPECT_EQ(LevelManager::coinsThisLevel, 1);
}

TEST(CollectableCoinTest, TheLeftShredderSwitchesOffACoinLeftBehindUntaken) {
  LevelWorld level(OneCoin(), LevelSettings().InPlay());
  // The coin lies at x 5.5. Moving the camera, rather than the hero, takes the left shredder
  // across it without the hero ever touching it.
  lp::Camera::MainIn(level.world())->transform()->Translate({8, 0, 0});
  level.Frames(2);
  EXPECT_FALSE(level.IsActive("Coin"));
  EXPECT_EQ(level.level().coinsObtainedThisLevel, 0);
}

// A box of `reward` over the hero's start, a wall further right.
LevelMap PowerUpMap(const char* reward) {
  // The box is in column 4 and the wall in column 12, whose left face is at x 12. That leaves the
  // item room to run off the box, fall to the floor and then meet the wall.
  LevelMap map = BlockMap("....B...................................", "..H.........#...........................");
  map.Place('B', "RewardBox", {LevelMap::Prop("rewardtype", "string", reward)}, "Box");
  return map;
}

// Knocks the box out of the hero's way.
void Release(LevelWorld& level) {
  // A failed assertion here returns only from this helper, so the calling test goes on.
  ASSERT_GT(JumpUnder(level, "Box"), 0);
  level.PutHero({1, 1, 0}, {0, 0});
}

void Touch(LevelWorld& level, const lp::GameObject& item) {
  // The small drop makes the hero's body, which extends upward from his position, overlap the
  // item.
  level.PutHero(item.transform()->position() - lp::Vector3{0, 0.3f, 0}, {0, 0});
  level.Frames(3);
}

TransformFood& GrowthItem(const LevelWorld& level) {
  return *level.Object("TransformFood/Item").GetComponent<TransformFood>();
}

InvincibleFood& Star(const LevelWorld& level) { return *level.Object("InvincibleFood/Star").GetComponent<InvincibleFood>(); }

TEST(GrowthItemTest, TheGrowthItemRisesUntouchableThenRunsAndTurnsAtTheFirstWallMirroringItsLook) {
  LevelWorld level(PowerUpMap("TransformFood"), LevelSettings().InPlay());
  Release(level);
  TransformFood& item = GrowthItem(level);
  EXPECT_TRUE(item.Appearing);
  EXPECT_FALSE(item.boxCol->enabled()) << "it cannot be taken while it rises";
  EXPECT_TRUE(item.rb2D->isKinematic());
  int rise = level.FramesUntil([&] { return item.Appeared; }, 120);
  // At 60 frames a second, one unit takes 60 / appearSpeed frames: a speed of 2 would give 30. The
  // tolerance of 4 covers the frames JumpUnder has already played and the rounding to whole
  // frames.
  EXPECT_NEAR(rise, 1.f / item.appearSpeed * 60, 4) << "one unit at its speed";
  EXPECT_FALSE(item.Appearing);
  EXPECT_EQ(item.transform()->position(), item.endPos->transform()->position());
  EXPECT_TRUE(item.boxCol->enabled());
  EXPECT_FALSE(item.rb2D->isKinematic());
  EXPECT_FLOAT_EQ(item.rb2D->mass(), TransformFood::kRunningMass);
  float speed = item.moveSpeed;
  ASSERT_GT(speed, 0);
  lp::GameObject& root = level.Object("TransformFood");
  // The item starts at the middle of the box, at height 4.5, and the floor's top is at 1. A height
  // below 2 therefore means that it has left the box and come down.
  EXPECT_GT(level.FramesUntil([&] { return root.transform()->position().y < 2; }, 120), 0)
      << "it runs off the box and falls to the floor";
  // The sign of moveSpeed is the running direction, so a turn shows as a negative value of the
  // same size. The mirrored look comes from a negative x scale on the root.
  ASSERT_GT(level.FramesUntil([&] { return item.moveSpeed < 0; }, 300), 0) << "the wall turns it";
  EXPECT_FLOAT_EQ(item.moveSpeed, -speed);
  EXPECT_LT(root.transform()->localScale().x, 0);
  EXPECT_LT(root.transform()->position().x, 12) << "before reaching the wall at x 12";
  // The body's velocity is compared after some more frames, when the turn has reached the physics
  // and the item runs steadily to the left.
  level.Frames(20);
  EXPECT_NEAR(item.rb2D->velocity().x, -speed, 1e-3);
}

TEST(GrowthItemTest, TheSmallHeroGrowsFromItTheBigOneOnlyScoresAndBothHearItAndLoseIt) {
  for (Form form : {Form::Normal, Form::Super}) {
    LevelWorld level(PowerUpMap("TransformFood"), LevelSettings().InPlay());
    level.hero().playerState = form;
    Release(level);
    TransformFood& item = GrowthItem(level);
    ASSERT_GT(level.FramesUntil([&] { return item.Appeared; }, 120), 0);
    // Taken after the release, so that the difference below holds the item's points alone.
    int score = level.level().scoreObtainedInLevel;
    Touch(level, *item.gameObject());
    EXPECT_FALSE(level.IsActive("TransformFood")) << "taken in either form";
    EXPECT_EQ(level.SoundsPlayed("TransitUp"), 1);
    EXPECT_EQ(level.level().scoreObtainedInLevel, score + item.ScoreValue);
    EXPECT_EQ(ActiveTexts(level), 1);
    // The small hero is still in the middle of his change three frames after the touch, hence
    // Normal2Super and not yet Super.
    EXPECT_EQ(level.hero().playerState, form == Form::Normal ? Form::Normal2Super : Form::Super);
  }
}

TEST(GrowthItemTest, AFrozenGrowthItemStandsAndResumesAndAnUnfreezeLeavesARunningOneRunning) {
  LevelWorld level(PowerUpMap("TransformFood"), LevelSettings().InPlay());
  Release(level);
  TransformFood& item = GrowthItem(level);
  ASSERT_GT(level.FramesUntil([&] { return item.Appeared; }, 120), 0);
  level.Frames(10);
  lp::Vector2 running = item.rb2D->velocity();
  // An unfreeze with no freeze before it must not write back a stored velocity, which would stop
  // an item that is already running.
  item.Unfreeze();
  EXPECT_EQ(item.rb2D->velocity(), running) << "never frozen: running on";
  item.Freeze();
  EXPECT_TRUE(item.rb2D->isKinematic());
  EXPECT_FALSE(item.boxCol->enabled());
  lp::Vector3 at = item.transform()->position();
  level.Frames(10);
  EXPECT_EQ(item.transform()->position(), at);
  item.Unfreeze();
  // The freeze made the body kinematic, so the speed it had before has to be remembered and given
  // back.
  EXPECT_EQ(item.rb2D->velocity(), running);
  EXPECT_TRUE(item.boxCol->enabled());
}

TEST(InvincibilityItemTest, TheStarRisesOnlyInPlayOutsideAFormChangeThenWaitsToBeTaken) {
  LevelWorld level(PowerUpMap("Invincible"), LevelSettings().InPlay());
  Release(level);
  InvincibleFood& star = Star(level);
  EXPECT_FALSE(star.boxCol->enabled());
  // The star has begun to rise but its box is still off. Its position is noted before the form
  // change starts, to show that ten frames do not move it at all.
  lp::Vector3 at = star.transform()->position();
  level.hero().isTransitionFrozen = true;
  level.Frames(10);
  EXPECT_EQ(star.transform()->position(), at) << "the hero changes form";
  level.hero().isTransitionFrozen = false;
  ASSERT_GT(level.FramesUntil([&] { return !star.Appearing; }, 120), 0);
  EXPECT_TRUE(star.boxCol->enabled());
  at = star.transform()->position();
  level.Frames(30);
  EXPECT_EQ(star.transform()->position(), at) << "it waits where its rise ended";
  Touch(level, *star.gameObject());
  EXPECT_TRUE(level.hero().isInvincible);
  EXPECT_EQ(level.SoundsPlayed("TransitUp"), 1);
  // The whole score equals the star's points, so the knock that released it added nothing.
  EXPECT_EQ(level.level().scoreObtainedInLevel, InvincibleFood::kScore);
  EXPECT_EQ(ActiveTexts(level), 1);
  EXPECT_FALSE(level.IsActive("InvincibleFood"));
}

TEST(InvincibilityItemTest, OnlyTheGrowthItemRisesWhileTheHeroChangesFormWithoutTheLevelFrozen) {
  LevelWorld level(PowerUpMap("TransformFood"), LevelSettings().InPlay());
  Release(level);
  TransformFood& item = GrowthItem(level);
  lp::Vector3 at = item.transform()->position();
  // Only the hero's flag is set and no freeze is sent to the items. The star stops for this flag,
  // but the growth item looks only at whether it has itself been frozen.
  level.hero().isTransitionFrozen = true;
  level.Frames(10);
  EXPECT_GT(item.transform()->position().y, at.y) << "its rise waits on its own freeze only";
}

}  // namespace
}  // namespace leapling::testing
