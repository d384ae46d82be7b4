/*
 * Checks how a brick answers a knock from below: it bumps or shatters by the hero's form, kills
 * what stands on it, and stops while frozen. Each test builds its own level, sends the hero up
 * with JumpUnder, then reads the outcome from the animator flags, the colliders, the sounds and
 * the score. Flags such as isJump last only as long as the bump, so they are read right after the
 * jump and before more frames are played.
 */
#include <gtest/gtest.h>

#include "BlockLevel.h"
#include "game/enemies/Monster.h"
#include "game/world/BreakableBlock.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling::testing {
namespace {

using Form = PlayerController::PlayerStates;

// Two bricks side by side over the hero's start, a third on its own.
LevelMap Bricks() {
  // Columns 4 and 5 hold the touching pair, centred at x 4.5 and 5.5. Column 11 is far enough away
  // that a jump under it meets no other brick.
  LevelMap map = BlockMap("....AB.....C............................", "..H.....................................");
  map.Place('A', "BreakableBlock", {}, "Left");
  map.Place('B', "BreakableBlock", {}, "Right");
  map.Place('C', "BreakableBlock", {LevelMap::Prop("world", "int", 3)}, "Ice");
  return map;
}

TEST(BreakableBlockTest, EachLookShowsItsStillStateAndOtherValuesLeaveTheAnimatorAlone) {
  EXPECT_EQ(BreakableBlock::StillState(0), "breakable_green_still");
  EXPECT_EQ(BreakableBlock::StillState(5), "breakable_volcanic_still");
  // Looks run from 0 to 5; a value on either side of that range gives an empty name instead of an
  // error.
  EXPECT_EQ(BreakableBlock::StillState(6), "");
  EXPECT_EQ(BreakableBlock::StillState(-1), "");
  LevelWorld level(Bricks());
  level.Frame();
  EXPECT_EQ(BodyAnimator(level, "Ice").CurrentStateName(), "breakable_ice_still");
  EXPECT_EQ(level.Object("Ice/Body").GetComponent<lp::SpriteRenderer>()->sprite.name, "blocks/brick_ice");
}

TEST(BreakableBlockTest, OnlyTheSettledBigFormShattersABlockEveryOtherFormBumpsIt) {
  struct Case {
    Form form;
    bool shatters;
  };
  for (Case c : {Case{Form::Normal, false}, Case{Form::Normal2Super, false}, Case{Form::Super2Normal, false},
                 Case{Form::Super, true}}) {
    // A new level for each form, because a shattered brick, the score and the sound counts would
    // carry over into the next case.
    LevelWorld level(Bricks(), LevelSettings().InPlay());
    level.hero().playerState = c.form;
    level.hero().TransitTimeLeft = 10;  // a change that lasts (the level is not frozen for it)
    BreakableBlock& brick = BrickNamed(level, "Ice");
    ASSERT_GT(JumpUnder(level, "Ice"), 0);
    SCOPED_TRACE(lp::EnumValueName(PlayerController::PlayerStatesNames(), static_cast<int>(c.form)));
    lp::Animator& body = BodyAnimator(level, "Ice");
    EXPECT_EQ(body.GetBool("isBreak"), c.shatters);
    EXPECT_EQ(body.GetBool("isJump"), !c.shatters);
    EXPECT_EQ(brick.boxCol->enabled(), !c.shatters);
    EXPECT_EQ(brick.spriteRend->enabled(), !c.shatters);
    EXPECT_EQ(level.SoundsPlayed("brickSmashed"), c.shatters ? 1 : 0);
    EXPECT_EQ(level.SoundsPlayed("brickBumped"), c.shatters ? 0 : 1);
    EXPECT_EQ(level.level().scoreObtainedInLevel, c.shatters ? brick.ScoreValue : 0);
    // One second of play, long enough for both endings: the shattered brick's whole object is
    // switched off, while the bumped one stays and drops its isJump flag.
    level.Frames(60);
    EXPECT_EQ(level.IsActive("Ice"), !c.shatters) << "a shattered block goes when its pieces have flown";
    if (!c.shatters) {
      EXPECT_FALSE(body.GetBool("isJump")) << "the bump's end resets it";
    }
  }
}

TEST(BreakableBlockTest, OneJumpUnderTwoNeighbouringBlocksKnocksOnlyOne) {
  LevelWorld level(Bricks(), LevelSettings().InPlay());
  // The brick's centre is x 4.5, so an offset of 0.5 puts the hero at x 5, touching both bricks at
  // once. The knock timer started by the first contact has to turn the second one away.
  ASSERT_GT(JumpUnder(level, "Left", 0.5f), 0);  // under the seam
  // Each flag adds 0 or 1. Which of the two bricks wins is left open, so only the sum is checked.
  int bumped = BodyAnimator(level, "Left").GetBool("isJump") + BodyAnimator(level, "Right").GetBool("isJump");
  EXPECT_EQ(bumped, 1);
  EXPECT_EQ(level.SoundsPlayed("brickBumped"), 1);
  EXPECT_GT(level.hero().CannotKnockBlockTimeLeft, 0);
}

TEST(BreakableBlockTest, ABumpKnocksOffTheEnemyStandingOnTheBlock) {
  LevelMap map = BlockMap("...............C........................", "..H.....................................");
  map.Place('C', "BreakableBlock", {}, "Brick");
  // Map coordinates are 64 pixels to a unit, with y counted down from the top of the 12 rows. The
  // enemy starts at x 15.5 and height 6, one unit above the brick's top at 5, and with a speed of
  // 0 it drops straight down and stays there.
  map.AddObject({{"name", "Dino"}, {"type", "Dinosaur"}, {"point", true}, {"x", 15.5 * 64}, {"y", 6 * 64},
                 {"properties", {LevelMap::Prop("MoveSpeed", "float", 0)}}});
  LevelWorld level(map, LevelSettings().InPlay());
  level.Frames(30);  // the enemy settles on the block
  lp::GameObject& dino = level.Object("Dino/Enemy");
  ASSERT_FALSE(dino.GetComponent<Monster>()->isDying);
  ASSERT_GT(JumpUnder(level, "Brick"), 0);
  // The kill box comes on with the bump, so its contact with the enemy needs a few more physics
  // steps to be reported.
  level.Frames(3);
  EXPECT_TRUE(dino.GetComponent<Monster>()->isDying);
  EXPECT_TRUE(dino.GetComponent<Monster>()->anim->GetBool("isKilled"));
  level.Frames(10);
  EXPECT_FALSE(level.IsActive("Brick/Body/KillBox")) << "the box is on only while the block bumps";
}

TEST(BreakableBlockTest, ABlockShatteringWhenTheLevelFreezesStaysGoneWhenItResumes) {
  LevelWorld level(Bricks(), LevelSettings().InPlay());
  level.hero().playerState = Form::Super;
  BreakableBlock& brick = BrickNamed(level, "Ice");
  ASSERT_GT(JumpUnder(level, "Ice"), 0);
  ASSERT_FALSE(brick.boxCol->enabled());
  // Unfreezing normally switches a brick's box back on, as the next test shows. Here the freeze
  // falls in the middle of the shattering, when the box has to stay off.
  level.level().FreezeAllObjectsPause();
  level.level().UnfreezeAllObjectsPause();
  EXPECT_FALSE(brick.boxCol->enabled()) << "a shattered block is not solid again";
  // The animation has to run on after the freeze, or the broken brick would never reach the end
  // that switches it off.
  EXPECT_FLOAT_EQ(brick.parentAnim->speed(), 1);
  level.Frames(60);
  EXPECT_FALSE(level.IsActive("Ice"));
}

TEST(BreakableBlockTest, AFrozenBlockStopsItsAnimationAndLetsGoOfItsBox) {
  LevelWorld level(Bricks(), LevelSettings().InPlay());
  BreakableBlock& brick = BrickNamed(level, "Ice");
  brick.Freeze();
  EXPECT_FLOAT_EQ(brick.parentAnim->speed(), 0);
  EXPECT_FALSE(brick.boxCol->enabled());
  brick.Unfreeze();
  EXPECT_FLOAT_EQ(brick.parentAnim->speed(), 1);
  EXPECT_TRUE(brick.boxCol->enabled());
}

}  // namespace
}  // namespace leapling::testing
