// The shredders: what the view leaves behind and what falls out of the level is switched
// off, and a hero who falls out dies there.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/world/ParentShredder.h"
#include "game/world/Shreddable.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using GameStates = LevelManager::GameStates;

// An object with a trigger of its own at `at`, on a layer the shredders meet.
lp::GameObject* Touchable(lp::World& world, const std::string& name, lp::Vector3 at, lp::GameObject* parent = nullptr) {
  // With no parent given the object is created with nullptr, so the same helper makes both
  // free-standing objects and a body under a block.
  lp::GameObject* object = world.CreateObject(name, parent);
  object->SetLayer(12);
  object->transform()->SetPosition(at);
  // Kinematic, so gravity leaves the object hanging where it was put while frames run.
  object->AddComponent<lp::Rigidbody2D>()->SetIsKinematic(true);
  object->AddComponent<lp::BoxCollider2D>()->SetIsTrigger(true);
  return object;
}

TEST(ShredderTest, TheLeftShredderSwitchesOffWhatTheViewLeftBehind) {
  LevelWorld w(LevelMap::Flat(120), LevelSettings().InPlay());
  lp::GameObject* rock = Touchable(w.world(), "Rock", {30, 3, 0});
  rock->AddComponent<Shreddable>();
  // The block gets no collider here: a shredder can meet only its child, and the parent can go
  // only by way of that child.
  lp::GameObject* block = w.world().CreateObject("Block");
  lp::GameObject* blockBody = Touchable(w.world(), "Body", {32, 3, 0}, block);
  blockBody->AddComponent<ParentShredder>();
  lp::GameObject* bystander = Touchable(w.world(), "Bystander", {34, 3, 0});
  lp::Transform* camera = w.level().mainCam->transform();
  // Half a unit a frame carries the view past the three objects at x 30 to 34. Steps of 0.5 are
  // exact in a float, so x == 30 is really met, on the 41st pass, and the check inside does run.
  for (float x = 10; x < 60; x += 0.5f) {
    camera->SetPosition({x, camera->position().y, camera->position().z});
    w.Frame();
    if (x == 30) {
      ASSERT_TRUE(rock->activeSelf() && block->activeSelf()) << "the activation area passed them: nothing";
    }
  }
  EXPECT_FALSE(rock->activeSelf());
  EXPECT_FALSE(block->activeSelf()) << "the body's parent goes";
  // activeSelf is the object's own flag, so it stays set although the parent above it is off.
  EXPECT_TRUE(blockBody->activeSelf());
  EXPECT_TRUE(bystander->activeSelf()) << "nothing happens to what shreds nothing";
}

// A gap over a bottom shredder that spans the level below it.
LevelMap FallLevel() {
  // The gap is columns 5 and 6 of the floor row. D stands over column 5, and the hero starts at
  // column 2.
  LevelMap map({"............", "..H..D......", "#####..#####", "............", "............",
                "......B....."});
  map.Place('B', "bottomShredder", nlohmann::json::array({LevelMap::Prop("BoxCollider2D.size", "string", "[12, 1]")}));
  return map;
}

TEST(ShredderTest, TheBottomShredderSwitchesOffAMonsterThatFallsInItAndNothingElse) {
  LevelMap map = FallLevel();
  // With speed 0 the monster drops straight down at column 5 and does not walk off onto the floor.
  map.Place('D', "Dinosaur", nlohmann::json::array({LevelMap::Prop("MoveSpeed", "float", 0)}), "Dino");
  LevelWorld w(map, LevelSettings().InPlay());
  lp::GameObject* rock = Touchable(w.world(), "Rock", {4, 0.5f, 0});
  ASSERT_GT(w.FramesUntil([&] { return !w.IsActive("Dino"); }, 240), 0) << "the enemy fell into the gap";
  EXPECT_FALSE(w.Object("Dino/Enemy").activeSelf()) << "the enemy object and its body";
  EXPECT_TRUE(rock->activeSelf()) << "what carries no monster is left alone";
}

TEST(ShredderTest, AHeroWhoFallsOutOfTheLevelDiesAtTheBottomShredder) {
  LevelWorld w(FallLevel(), LevelSettings().InPlay());
  // The hero has three tiles to run from column 2 before the floor ends at column 5.
  w.Frame({lp::Action::Right});
  ASSERT_GT(w.FramesUntil([&] { return w.state() == GameStates::Dying; }, 240), 0);
  // Read at the moment the state turns to Dying, so a death that set in only further down would
  // fail here.
  EXPECT_GT(w.heroPosition().y, -1.5f) << "caught at the shredder, one tile below the level";
  EXPECT_EQ(w.SoundsPlayed("playerDies"), 1);
}

}  // namespace
}  // namespace leapling::testing
