/*
 * Follows an enemy from its death until it is switched off. A flattened enemy waits, fades by a
 * fixed step a frame and disappears; a knocked-off one is thrown up, falls through the floor and
 * is removed by a shredder. The tests start a death directly with StompedByPlayer or GotHit, or
 * through a kill box, and count frames against the level's sixty a second. The pause tests check
 * that a freeze in the middle of either death keeps its remaining wait or its velocity.
 */
#include <gtest/gtest.h>

#include "EnemyLevel.h"
#include "game/enemies/KillMonsterBox.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// A dinosaur standing still in view.
LevelMap StillDinosaur(std::vector<nlohmann::json> extra = {}) {
  // `extra` lets a test add its own fade settings to the standing dinosaur. MoveSpeed 0 comes
  // first in the list, and the extra properties are appended after it.
  LevelMap map = LevelMap::OnFloor("..H.........D...........................");
  nlohmann::json properties = nlohmann::json::array({LevelMap::Prop("MoveSpeed", "float", 0)});
  for (auto& p : extra) properties.push_back(p);
  map.Place('D', "Dinosaur", properties, "Dino");
  return map;
}

// A failed ASSERT in this helper returns from the helper and not from the calling test, which then
// runs on with the failure recorded.
void Pause(LevelWorld& level) {
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  // The state changes with the key press but the pause completes later, so the tests wait for the
  // flag before they read frozen values.
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
}

void Resume(LevelWorld& level) {
  // The same key ends the pause. Play does not resume at once, so frames are run until the level
  // is back in InGame.
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
}

TEST(MonsterFadeTest, AFlattenedEnemyLiesStillForItsWaitThenFadesByItsRateAFrameAndIsSwitchedOff) {
  LevelWorld level(StillDinosaur({LevelMap::Prop("WaitSecBeforeFade", "float", 0.5),
                                  LevelMap::Prop("FadeRate", "float", 0.25)}),
                   LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  // Calls the stomp directly with the hero's collider, so the frame count starts here and not at
  // some moment of contact.
  dino.StompedByPlayer(level.hero().boxCol);
  int waited = level.FramesUntil([&] { return dino.isFading; });
  EXPECT_NEAR(waited, 30, 1) << "half a second of frames";
  EXPECT_FALSE(dino.isStomped);
  // The frame that ends the wait does not fade yet; the first step comes with the next frame.
  EXPECT_FLOAT_EQ(dino.FadeLeft, 1);
  level.Frame();
  EXPECT_FLOAT_EQ(dino.spriteRend->color.a, 0.75f);
  level.Frames(2);
  // With a rate of 0.25 the alpha goes 1, 0.75, 0.5, 0.25 over three fade frames, and the fourth
  // switches the enemy off instead of drawing it at 0.
  EXPECT_FLOAT_EQ(dino.spriteRend->color.a, 0.25f);
  EXPECT_TRUE(level.IsActive("Dino"));
  level.Frame();
  // Both the enemy object and its parent are switched off, so nothing of it is left active in the
  // level.
  EXPECT_FALSE(level.IsActive("Dino/Enemy")) << "less than one step of alpha was left";
  EXPECT_FALSE(level.IsActive("Dino"));
  EXPECT_FALSE(dino.isFading);
}

TEST(MonsterFadeTest, AFadeRateOfOneOrMoreSwitchesTheEnemyOffOnTheFirstFadeFrame) {
  // A rate of 1 would take the alpha to 0 in the first step and a rate of 3 to -2; both have to
  // end the fade in that frame.
  for (float rate : {1.f, 3.f}) {
    LevelWorld level(StillDinosaur({LevelMap::Prop("FadeRate", "float", rate)}), LevelSettings().InPlay());
    Monster& dino = EnemyNamed(level, "Dino");
    dino.StompedByPlayer(level.hero().boxCol);
    ASSERT_GT(level.FramesUntil([&] { return dino.isFading; }), 0);
    level.Frame();
    EXPECT_FALSE(level.IsActive("Dino")) << "rate " << rate;
  }
}

TEST(MonsterFreezeTest, AFlattenedEnemyFrozenDuringItsWaitResumesTheWaitWhereItStoodAndStaysStill) {
  LevelWorld level(StillDinosaur({LevelMap::Prop("WaitSecBeforeFade", "float", 1)}), LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  dino.StompedByPlayer(level.hero().boxCol);
  level.Frames(30);
  // After 30 of the 60 frames in one second about 0.5 is left. The exact value is kept, since the
  // checks below compare against it and not against the ideal half.
  float left = dino.WaitSecBeforeFadeLeft;
  ASSERT_NEAR(left, 0.5f, 0.02f);
  Pause(level);
  // 90 frames are longer than the whole wait, so a timer that ran on during the pause would have
  // expired by now.
  level.Frames(90);
  EXPECT_FLOAT_EQ(dino.WaitSecBeforeFadeLeft, left) << "the wait stands while frozen";
  Resume(level);
  EXPECT_TRUE(dino.rb2D->isKinematic()) << "a flattened enemy stays where it lies";
  EXPECT_EQ(dino.rb2D->velocity(), (lp::Vector2{0, 0}));
  EXPECT_EQ(dino.gameObject()->layer(), Monster::kOutOfPlayLayer);
  int rest = level.FramesUntil([&] { return dino.isFading; });
  // About 0.5 times 60, so some 30 frames are still to come. A wait that started over would take
  // 60.
  EXPECT_NEAR(rest, left * 60, 2);
}

TEST(MonsterFreezeTest, AKnockedOffEnemyFrozenInMidAirFallsOnWithItsVelocityAndStaysOutOfPlay) {
  LevelWorld level(StillDinosaur(), LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  dino.GotHit();
  // Short enough that the enemy is still rising when the pause begins, which the check on
  // `saved.y` confirms.
  level.Frames(20);
  Pause(level);
  // Read after the pause has completed, as the freeze is what stores the velocity.
  lp::Vector2 saved = dino.velocityBeforeFreeze;
  float y = dino.body()->transform()->position().y;
  EXPECT_GT(saved.y, 0) << "still on its way up";
  level.Frames(30);
  EXPECT_FLOAT_EQ(dino.body()->transform()->position().y, y) << "it hangs while frozen";
  Resume(level);
  EXPECT_FALSE(dino.rb2D->isKinematic());
  EXPECT_NEAR(dino.rb2D->velocity().y, saved.y, 0.5f) << "at most a step of gravity since";
  EXPECT_EQ(dino.gameObject()->layer(), Monster::kOutOfPlayLayer);
  // Passing y 0 shows that the enemy is still out of play after the pause; back on its old layer
  // it would land on the floor.
  EXPECT_GT(level.FramesUntil([&] { return dino.body()->transform()->position().y < 0; }, 300), 0)
      << "through the floor: it meets nothing";
}

TEST(MonsterShredderTest, TheBottomShredderSwitchesOffAKnockedOffEnemyThatFellOutOfTheLevel) {
  LevelMap map = StillDinosaur();
  // Map objects are given in pixels, 64 to a unit, while the collider size is in units: 40 * 64 by
  // 64 pixels is the same area as [40, 1].
  map.AddObject({{"name", "Below the level"}, {"type", "bottomShredder"}, {"x", 0}, {"y", 15 * 64},
                 {"width", 40 * 64}, {"height", 64},
                 {"properties", {LevelMap::Prop("BoxCollider2D.size", "string", "[40, 1]")}}});
  LevelWorld level(map, LevelSettings().InPlay());
  // Gets its own level with a shredder, because the other maps here have nothing below the floor
  // to catch a falling enemy.
  EnemyNamed(level, "Dino").GotHit();
  EXPECT_GT(level.FramesUntil([&] { return !level.IsActive("Dino"); }, 300), 0);
  EXPECT_FALSE(level.IsActive("Dino/Enemy"));
}

TEST(MonsterShredderTest, TheLeftShredderSwitchesOffAnEnemyLeftBehind) {
  LevelWorld level(StillDinosaur(), LevelSettings().InPlay());
  lp::Camera::MainIn(level.world())->transform()->Translate({15, 0, 0});  // the shredder, 2.5 behind the view, reaches it
  // The camera is moved by hand, so frames have to run before the shredder's contact takes effect.
  level.Frames(2);
  EXPECT_FALSE(level.IsActive("Dino"));
}

TEST(KillMonsterBoxTest, AKillBoxKnocksOffTheEnemiesTaggedForItAndNoOthers) {
  LevelMap map = LevelMap::OnFloor("..H.........D.....E.....................");
  map.Place('D', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)}, "Dino");
  map.Place('E', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)}, "Untagged");
  LevelWorld level(map, LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  Monster& other = EnemyNamed(level, "Untagged");
  // The two enemies are alike but for this tag, so the tag alone decides which of them the box
  // knocks off.
  other.gameObject()->tag = "MonsterKnockOnly";
  for (Monster* m : {&dino, &other}) {
    // Each enemy gets a box of its own, placed right on its body. The untagged one therefore
    // survives although a box overlaps it, and not because none was near.
    lp::GameObject* box = level.world().CreateObject("KillBox");
    box->SetLayer(13);
    box->transform()->SetPosition(m->body()->transform()->position());
    auto* col = box->AddComponent<lp::BoxCollider2D>();
    col->SetIsTrigger(true);
    box->AddComponent<KillMonsterBox>();
  }
  // Several frames of overlap give the box the chance to hit the same enemy again, which the score
  // check at the end would reveal.
  level.Frames(3);
  EXPECT_TRUE(dino.isDying);
  EXPECT_TRUE(dino.anim->GetBool("isKilled")) << "knocked off, not flattened";
  EXPECT_FALSE(other.isDying);
  EXPECT_EQ(level.level().scoreObtainedInLevel, dino.KillScoreValue) << "scored once";
}

}  // namespace
}  // namespace leapling::testing
