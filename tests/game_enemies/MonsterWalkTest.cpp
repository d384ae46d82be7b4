/*
 * Checks when an enemy starts to walk and what makes it turn. An enemy begins frozen and needs two
 * things to move: the activation area must have reached it and the level must be in play. After
 * that a plain walker turns at walls and walks off ledges, while a smart one also turns at its two
 * limits. The tests read the sign of MoveSpeed, negative for left, together with the mirroring of
 * the body, since the two have to change together.
 */
#include <gtest/gtest.h>

#include "EnemyLevel.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

float BodyX(const Monster& m) { return m.body()->transform()->position().x; }
// Positive while the enemy faces left and negative once it is mirrored to face right, so its sign
// is the opposite of MoveSpeed's.
float Facing(const Monster& m) { return m.body()->transform()->localScale().x; }

// Gathers the marks of a freeze in one check: the flag, a kinematic body at rest, the out-of-play
// layer and a stopped animation. If one is missing, the enemy is only half frozen.
bool WaitsFrozen(const Monster& m) {
  // A frozen enemy also costs no visit a frame: it is out of the Update pass.
  return m.frozen && m.rb2D->isKinematic() && m.rb2D->velocity() == lp::Vector2{0, 0} &&
         m.gameObject()->layer() == Monster::kOutOfPlayLayer && m.anim->speed() == 0 &&
         m.PassSkipped(lp::Component::kUpdatePass);
}

TEST(MonsterWaitTest, AnEnemyWaitsFrozenUntilTheActivationAreaReachesItThenWalks) {
  LevelMap map = LevelMap::OnFloor("..H.......................D.............");
  map.Place('D', "Dinosaur", {}, "Dino");
  LevelWorld level(map, LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  float startX = BodyX(dino);
  level.Frames(30);
  EXPECT_TRUE(WaitsFrozen(dino)) << "beyond the activation area (x 20.7)";
  EXPECT_FALSE(dino.appeared);
  // The walking velocity is stored before the enemy has ever moved, so the first unfreeze sets it
  // off by restoring this value.
  EXPECT_EQ(dino.velocityBeforeFreeze, (lp::Vector2{dino.MoveSpeed, 0}));
  EXPECT_FLOAT_EQ(BodyX(dino), startX);

  lp::Transform* camera = lp::Camera::MainIn(level.world())->transform();
  // The area moves from x 20.7 to 26.7, just past the enemy, which stands at 26.5.
  camera->Translate({6, 0, 0});  // the area, 0.7 beyond the view, reaches the enemy
  level.Frames(2);
  EXPECT_TRUE(dino.appeared);
  EXPECT_FALSE(dino.frozen);
  EXPECT_EQ(dino.gameObject()->layer(), Monster::kInPlayLayer);
  EXPECT_FALSE(dino.rb2D->isKinematic());
  EXPECT_FLOAT_EQ(dino.anim->speed(), 1);
  EXPECT_FALSE(dino.PassSkipped(lp::Component::kUpdatePass));
  // Appearing is a one-way step: an enemy that has been reached walks on even when the area has
  // left it behind.
  camera->Translate({8, 0, 0});  // the area moves on past it: nothing changes
  level.Frames(30);
  EXPECT_TRUE(dino.appeared);
  EXPECT_LT(BodyX(dino), startX) << "it walks left, towards the hero";
  EXPECT_FLOAT_EQ(dino.rb2D->velocity().x, dino.MoveSpeed);
}

TEST(MonsterWaitTest, AnEnemyInViewStaysStillThroughTheReadyPhaseAndWalksFromTheFirstFrameOfPlay) {
  LevelMap map = LevelMap::OnFloor("..H.........D...........................");
  map.Place('D', "Dinosaur", {}, "Dino");
  // Built without InPlay, so the level goes through its ready phase first, and this is the phase
  // under test.
  LevelWorld level(map);
  Monster& dino = EnemyNamed(level, "Dino");
  // Taken before any frame has run, so a single step during the ready phase would show up in the
  // comparison.
  float startX = BodyX(dino);
  ASSERT_GT(level.FramesUntil([&] { return level.state() == State::InGame; }), 0);
  EXPECT_FLOAT_EQ(BodyX(dino), startX) << "frozen while the level got ready";
  EXPECT_TRUE(dino.appeared) << "in view when play started";
  EXPECT_FALSE(dino.frozen);
  level.Frames(3);
  EXPECT_LT(BodyX(dino), startX);
}

TEST(MonsterWaitTest, UnfreezeBeforeTheEnemyHasAppearedOrOutOfPlayChangesNothingAndASecondFreezeKeepsTheFirstVelocity) {
  LevelMap map = LevelMap::OnFloor("..H.........D.............E.............");
  map.Place('D', "Dinosaur", {}, "Dino");
  map.Place('E', "Dinosaur", {}, "Waiting");
  // Starts in the ready phase too, since the first check needs a level that is not yet in play.
  LevelWorld level(map);
  Monster& dino = EnemyNamed(level, "Dino");
  Monster& waiting = EnemyNamed(level, "Waiting");
  level.Frame();
  // Set by hand, so that the state of the level is the one thing left to hold the enemy back.
  dino.appeared = true;
  dino.Unfreeze();
  EXPECT_TRUE(WaitsFrozen(dino)) << "the level is getting ready";
  ASSERT_GT(level.PlayUntilInGame(), 0);
  // Now the other condition is tested: the level is in play, but the activation area has not
  // reached this enemy.
  waiting.Unfreeze();
  EXPECT_TRUE(WaitsFrozen(waiting)) << "not yet appeared";

  level.Frames(5);
  lp::Vector2 walking = dino.rb2D->velocity();
  dino.Freeze();
  // The body is already at rest at this point. If the second call stored the velocity again, it
  // would save zero and the enemy would stand still after Unfreeze.
  dino.Freeze();
  EXPECT_EQ(dino.velocityBeforeFreeze, walking);
  dino.Unfreeze();
  EXPECT_EQ(dino.rb2D->velocity(), walking);
  EXPECT_EQ(dino.gameObject()->layer(), Monster::kInPlayLayer);
}

TEST(MonsterWalkTest, AWalkerTurnsAtEachWallItsSideTestFindsAhead) {
  // The walls fill x 6 to 7 and 17 to 18, and the walker starts between them at 11.5, heading
  // left.
  LevelMap map = LevelMap::OnFloor(".H....#....D.....#......................");
  map.Place('D', "Dinosaur", {}, "Dino");
  LevelWorld level(map, LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  // A change of sign in MoveSpeed marks the turn. 300 frames is a cap on the wait, not an expected
  // time.
  ASSERT_GT(level.FramesUntil([&] { return dino.MoveSpeed > 0; }, 300), 0) << "the left wall turns it";
  EXPECT_LT(Facing(dino), 0) << "mirrored";
  // The left wall's near face is at x 7, so the walker has to be clear of it when the turn is
  // seen.
  EXPECT_GT(BodyX(dino), 7.f) << "before touching the wall at x 7";
  ASSERT_GT(level.FramesUntil([&] { return dino.MoveSpeed < 0; }, 600), 0)
      << "the segment turned with it: the right wall turns it back";
  EXPECT_GT(Facing(dino), 0);
  EXPECT_LT(BodyX(dino), 17.f);
}

TEST(MonsterWalkTest, AWalkerThatIsNotSmartWalksOffALedge) {
  // The block under the walker spans x 12 to 15, one unit above the floor. It starts at 13.5 and
  // leaves the edge at 12.
  LevelMap map = LevelMap::Bottom({".............D..........................",  //
                              "..H.........###.........................",  //
                              "########################################"});
  map.Place('D', "Dinosaur", {}, "Dino");
  LevelWorld level(map, LevelSettings().InPlay());
  Monster& dino = EnemyNamed(level, "Dino");
  float startY = dino.body()->transform()->position().y;
  // The drop is one unit, so 0.9 is passed only by a real fall and not by a small settling of the
  // body.
  ASSERT_GT(level.FramesUntil([&] { return dino.body()->transform()->position().y < startY - 0.9f; }, 120), 0);
  EXPECT_LT(dino.MoveSpeed, 0) << "it walked on, left, and fell into the gap";
}

// A smart walker with its limits at x 10.5 and 15.5, free of walls.
class SmartWalkerTest : public ::testing::Test {
 protected:
  static LevelMap Map() {
    LevelMap map = LevelMap::OnFloor("..H.......L..D..R.......................");
    // The markers are placed before the walker because Place returns the ids that its `leftmost`
    // and `rightmost` properties refer to.
    int left = map.Place('L', "", {}, "Left");
    int right = map.Place('R', "", {}, "Right");
    map.Place('D', "Dinosaur",
              {LevelMap::Prop("isSmart", "bool", true), LevelMap::Prop("leftmost", "object", left),
               LevelMap::Prop("rightmost", "object", right)},
              "Dino");
    return map;
  }
  // The walker's body at `x` walking at `speed`, facing that way; then one frame.
  void StepFrom(float x, float speed) {
    lp::Transform* body = dino.body()->transform();
    body->SetPosition({x, body->position().y, 0});
    // Turning first keeps the mirroring in step with the direction. MoveSpeed is then set
    // outright, so the size of the speed comes from the case and not from the map.
    if ((speed > 0) != (dino.MoveSpeed > 0)) dino.Turn();
    dino.MoveSpeed = speed;
    level.Frame();
  }

  LevelWorld level{Map(), LevelSettings().InPlay()};
  Monster& dino = EnemyNamed(level, "Dino");
};

TEST_F(SmartWalkerTest, ASmartWalkerTurnsBackOnlyWhenItIsBeyondALimitAndWalkingFurtherOut) {
  struct Case {
    const char* what;
    float x, speed;
    bool turns;
  };
  // The limits are 10.5 and 15.5, so 9.5 and 16.5 are one unit outside. Outside and walking back
  // in must not turn, or the walker would flip each frame and never return.
  const Case cases[] = {
      {"beyond leftmost, walking left", 9.5f, -1.5f, true},
      {"beyond leftmost, walking right", 9.5f, 1.5f, false},
      {"beyond rightmost, walking right", 16.5f, 1.5f, true},
      {"beyond rightmost, walking left", 16.5f, -1.5f, false},
      {"between the limits", 13.f, -1.5f, false},
  };
  for (const Case& c : cases) {
    StepFrom(c.x, c.speed);
    // A turn keeps the speed and changes its sign: at 9.5 with -1.5 the result is 1.5, while with
    // 1.5 it stays 1.5.
    EXPECT_EQ(dino.MoveSpeed, c.turns ? -c.speed : c.speed) << c.what;
    EXPECT_EQ(Facing(dino) < 0, dino.MoveSpeed > 0) << c.what << ": it faces its way";
  }
}

TEST_F(SmartWalkerTest, AWallAndALimitInTheSameFrameTurnTheWalkerOnce) {
  // Beyond the left limit, walking left, with a wall right ahead.
  lp::Transform* body = dino.body()->transform();
  // Beyond the left limit of 10.5 while still walking left, which on its own is enough for a turn.
  body->SetPosition({9.5f, body->position().y, 0});
  lp::GameObject* wall = level.world().CreateObject("Wall");
  wall->SetLayer(11);
  // Placed on the end point of the walker's side test, so the test finds the wall in the very next
  // frame.
  wall->transform()->SetPosition(dino.castEndPoint->transform()->position());
  wall->AddComponent<lp::BoxCollider2D>()->SetSize({0.2f, 0.2f});
  level.Frame();
  EXPECT_TRUE(dino.isColliding);
  // Two turns in one frame would cancel out and leave the walker heading left, so a positive speed
  // shows that just one took place.
  EXPECT_GT(dino.MoveSpeed, 0) << "turned by the wall, and not back by the limit";
  EXPECT_LT(Facing(dino), 0);
}

TEST(SmartWalkerLoadTest, ASmartWalkerWithoutItsLimitsDoesNotLoad) {
  LevelMap map = LevelMap::OnFloor("..H..........D..........................");
  map.Place('D', "Dinosaur", {LevelMap::Prop("isSmart", "bool", true)}, "Dino");
  // Loading happens in the LevelWorld constructor, so the error is caught around the declaration.
  // ADD_FAILURE is reached only if nothing was thrown.
  try {
    LevelWorld level(map);
    ADD_FAILURE() << "it loaded";
  } catch (const lp::LoadError& e) {
    // The message has to name the type and the property, so that the faulty object can be found in
    // the map.
    EXPECT_NE(std::string(e.what()).find("Dinosaur.leftmost: required when isSmart"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace leapling::testing
