// How trigger contacts begin, go on and end as objects move, switch off and change.
#include "PhysicsFixture.h"

#include <algorithm>

namespace physics_test {
namespace {

// Puts boxes over each other, steps the world and compares the log of enter, stay and exit
// callbacks line by line. The usual course is a step that lets contacts begin, a TakeLog that
// throws those lines away, one change, and another step whose lines are checked. Both sides of a
// pair are told, and pairs are reported in the order their colliders were enabled, so the order in
// which a test makes its boxes is part of what it expects. Later tests change things from inside
// callbacks, destroy objects, let bodies sleep and load a scene.
TEST_F(PhysicsTest, EnterStayAndExitFollowASequenceOfMoves) {
  Box("Zone", {0.f, 0.f}, BodyKind::Static, true);
  lp::GameObject* walker = Box("Walker", {-3.f, 0.f}, BodyKind::Kinematic);
  // Both boxes are 1 wide, so they overlap while the centres are less than 1 apart. Each row
  // depends on the one before: 0.99 gives a stay only because the pair was already in contact at
  // 0.
  const struct {
    float x;
    Lines expected;
  } moves[] = {
      {-2.f, {}},                                    // 1 apart: just clear
      {-0.9f, {"Zone enter Walker", "Walker enter Zone"}},
      {0.f, {"Zone stay Walker", "Walker stay Zone"}},
      {0.99f, {"Zone stay Walker", "Walker stay Zone"}},
      {1.2f, {"Zone exit Walker", "Walker exit Zone"}},
      {5.f, {}},
      {0.5f, {"Zone enter Walker", "Walker enter Zone"}},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.x);
    walker->transform()->SetPosition({move.x, 0.f});
    Steps();
    EXPECT_EQ(TakeLog(), move.expected);
  }
}

TEST_F(PhysicsTest, AKinematicTriggerMovingByVelocityMeetsStaticAndKinematicColliders) {
  // From -3.1 in steps of 0.2 the box passes from -1.1 to -0.9 and never stands exactly edge to
  // edge with the wall, where rounding would decide. The lift, 3 higher, is out of reach and must
  // not appear in the log.
  lp::GameObject* mover = Box("Mover", {-3.1f, 0.f}, BodyKind::Kinematic, true);
  Box("Wall", {0.f, 0.f}, BodyKind::Static);
  Box("Lift", {0.f, 3.f}, BodyKind::Kinematic);
  mover->GetComponent<lp::Rigidbody2D>()->SetVelocity({10.f, 0.f});
  // 0.2 units a step: it overlaps the wall from step 11 (x = -0.9) to step 20 (x = 0.9).
  Steps(10);
  EXPECT_EQ(TakeLog(), Lines{});
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Mover enter Wall", "Wall enter Mover"}));
  Steps(9);
  Lines during = TakeLog();
  // Steps 12 to 20 make nine stays. Step 21 brings the mover to 1.1 and ends the contact.
  EXPECT_EQ(std::count(during.begin(), during.end(), "Mover stay Wall"), 9);
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Mover exit Wall", "Wall exit Mover"}));
  EXPECT_NEAR(mover->transform()->position().x, 1.1f, 1e-4f);
}

TEST_F(PhysicsTest, SwitchingAColliderOffAndOnWhileOverlappingReportsANewContact) {
  lp::GameObject* hero = Box("Hero", {0.f, 0.f}, BodyKind::Kinematic);
  Box("Enemy", {0.5f, 0.f}, BodyKind::Kinematic, true);
  Steps();
  TakeLog();
  auto* collider = hero->GetComponent<lp::BoxCollider2D>();
  // Both switches happen between two steps, and the boxes overlap before and after. The contact
  // must still be reported as ended and begun anew, exit first, and not as a stay.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Hero exit Enemy", "Enemy exit Hero", "Hero enter Enemy", "Enemy enter Hero"}));
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Hero stay Enemy", "Enemy stay Hero"}));
}

TEST_F(PhysicsTest, DisablingOrDeactivatingEndsTheContactWithAnExit) {
  lp::GameObject* hero = Box("Hero", {0.f, 0.f}, BodyKind::Dynamic);
  lp::GameObject* coin = Box("Coin", {0.5f, 0.f}, BodyKind::Static, true);
  lp::GameObject* spike = Box("Spike", {-0.6f, 0.f}, BodyKind::Static, true);
  Steps();
  TakeLog();

  // Only the component is switched off here, so the coin's object stays active and still hears its
  // exit.
  coin->GetComponent<lp::BoxCollider2D>()->SetEnabled(false);
  spike->SetActive(false);  // an inactive object hears nothing more
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Hero exit Coin", "Coin exit Hero", "Hero exit Spike"}));
  Steps();
  EXPECT_EQ(TakeLog(), Lines{});

  // Still in the same place, the spike begins a new contact and, active again, hears of it itself.
  spike->SetActive(true);
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Hero enter Spike", "Spike enter Hero"}));
  (void)hero;
}

TEST_F(PhysicsTest, ChangingALayerMidContactEndsOnlyThePairsThatNoLongerMeet) {
  constexpr int kPlayer = 8, kEnemy = 12, kOutOfPlay = 16, kTrigger = 15;
  lp::PhysicsSettings& settings = lp::PhysicsSettings::Current();
  // The pair is blocked before any object is on the layer, so nothing changes until the enemy
  // moves there. TearDown undoes it.
  settings.SetLayersMeet(kOutOfPlay, kPlayer, false);
  lp::GameObject* hero = Box("Hero", {0.f, 0.f}, BodyKind::Kinematic);
  hero->SetLayer(kPlayer);
  lp::GameObject* enemy = Box("Enemy", {0.5f, 0.f}, BodyKind::Kinematic, true);
  enemy->SetLayer(kEnemy);
  Box("Activator", {0.8f, 0.f}, BodyKind::Static, true)->SetLayer(kTrigger);
  Steps();
  TakeLog();

  // On the new layer the enemy no longer meets the hero but still meets the activator, so one pair
  // ends and the other goes on without an interruption.
  enemy->SetLayer(kOutOfPlay);
  Steps();
  // Pairs go in the order their colliders were enabled: Hero, Enemy, Activator.
  EXPECT_EQ(TakeLog(), (Lines{"Hero exit Enemy", "Enemy exit Hero", "Hero stay Activator", "Activator stay Hero",
                              "Enemy stay Activator", "Activator stay Enemy"}));

  // Changing back starts the pair with the hero again with an enter, while the two others carry on
  // with stays.
  enemy->SetLayer(kEnemy);
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Hero enter Enemy", "Enemy enter Hero", "Hero stay Activator", "Activator stay Hero",
                              "Enemy stay Activator", "Activator stay Enemy"}));
}

TEST_F(PhysicsTest, SwitchingTheBodyTypeMidContactKeepsTheContactGoing) {
  lp::GameObject* enemy = Box("Enemy", {0.f, 0.f}, BodyKind::Dynamic, true);
  // Activator and Shell are 1.1 apart and do not touch, so only the enemy's two pairs appear in
  // the log.
  Box("Activator", {0.5f, 0.f}, BodyKind::Static, true);
  Box("Shell", {-0.6f, 0.f}, BodyKind::Dynamic, true);
  Steps();
  TakeLog();
  auto* body = enemy->GetComponent<lp::Rigidbody2D>();
  // The enemy starts out dynamic, so each of the three values is a real switch. An exit or enter
  // in the log would mean that the switch had broken the contact.
  for (bool kinematic : {true, false, true}) {
    body->SetIsKinematic(kinematic);
    Steps();
    EXPECT_EQ(TakeLog(), (Lines{"Enemy stay Activator", "Activator stay Enemy", "Enemy stay Shell", "Shell stay Enemy"}))
        << "kinematic " << kinematic;
  }
}

TEST_F(PhysicsTest, TurningATriggerSolidEndsItsTriggerPairs) {
  lp::GameObject* block = Box("Block", {0.f, 0.f}, BodyKind::Static, true);
  Box("Hero", {0.5f, 0.f}, BodyKind::Kinematic);
  Steps();
  TakeLog();
  block->GetComponent<lp::BoxCollider2D>()->SetIsTrigger(false);
  Steps();
  // The boxes still overlap, but a solid static box and a solid kinematic one have no callback to
  // give, so the log ends with the two exits.
  EXPECT_EQ(TakeLog(), (Lines{"Block exit Hero", "Hero exit Block"}));
}

TEST_F(PhysicsTest, ACompoundBodyNeverTouchesItselfAndTellsItsObject) {
  lp::GameObject* enemyBody = Object("Body", {0.f, 0.f});
  AddBody(enemyBody, BodyKind::Dynamic);
  AddBox(enemyBody, {1.f, 1.f});
  lp::GameObject* enemy = Object("Enemy", {0.f, 0.2f}, enemyBody);
  AddBox(enemy, {1.f, 1.f}, true);
  lp::GameObject* feet = Object("Feet", {0.f, -0.4f}, enemy);
  AddBox(feet, {0.5f, 0.2f}, true);
  Steps(3);
  // The three boxes overlap, yet they belong to one body and make no contacts among themselves.
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(physics().bodyCount(), 1);

  // The hero's lower edge is at 0.6. The body's own box ends at 0.5, the enemy's trigger at 0.2 +
  // 0.5 = 0.7, so only the trigger is reached. The body's object hears of it as well, the hero
  // only once.
  Box("Hero", {0.f, 1.1f}, BodyKind::Kinematic);  // meets the child's trigger only
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Enemy enter Hero", "Body enter Hero", "Hero enter Enemy"}));
}

TEST_F(PhysicsTest, ColliderOnAChildMovesWithItsBodyAndLeavesItWhenReparented) {
  lp::GameObject* body = Object("Body", {0.f, 0.f});
  AddBody(body, BodyKind::Kinematic)->SetVelocity({0.f, 5.f});
  lp::GameObject* sensor = Object("Sensor", {0.f, 0.f}, body);
  AddBox(sensor, {1.f, 1.f}, true);
  Box("Ceiling", {0.f, 3.f});
  // Twenty steps at 5 units a second bring the sensor's top to 2.5, the lower face of the ceiling.
  Steps(20);  // the body rises 2 units, its child's trigger with it
  EXPECT_NEAR(sensor->transform()->position().y, 2.f, 1e-4f);
  EXPECT_EQ(TakeLog().front(), "Sensor enter Ceiling");

  // Keeping the world position matters here: the sensor leaves the moving body without leaving the
  // ceiling, so the contact goes on as a stay.
  sensor->SetParent(nullptr, true);  // now static where it is
  body->GetComponent<lp::Rigidbody2D>()->SetVelocity({0.f, 0.f});
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Sensor stay Ceiling", "Ceiling stay Sensor"}));
  // The body still counts without a collider, next to the sensor and the ceiling, which now have
  // one each.
  EXPECT_EQ(physics().bodyCount(), 3);
}

// Misbehaves from inside its callbacks: switches colliders, layers, bodies and objects.
class Vandal : public lp::Component {
  LP_COMPONENT(Vandal)

 public:
  // Must be set before the first step, because the callback uses it without a check.
  lp::GameObject* victim = nullptr;
  int enters = 0;
  // Every line changes something that the step reporting this contact may still be working with:
  // the other collider, a second object in contact, the own layer, the kind of body and the set of
  // colliders. The kinematic switch is flipped on each call, so repeated enters go both ways.
  void OnTriggerEnter2D(lp::Collider2D* other) override {
    ++enters;
    other->SetEnabled(false);
    victim->SetActive(false);
    gameObject()->SetLayer(3);
    GetComponent<lp::Rigidbody2D>()->SetIsKinematic(!GetComponent<lp::Rigidbody2D>()->isKinematic());
    world()->CreateObject("Spawned")->AddComponent<lp::BoxCollider2D>()->SetIsTrigger(true);
  }
};

TEST_F(PhysicsTest, CallbacksMayChangeCollidersLayersBodiesAndActivation) {
  lp::GameObject* vandal = Box("Vandal", {0.f, 0.f}, BodyKind::Dynamic, true);
  // A is made before B and both overlap the vandal, so the pair with A is reported first and its
  // callback switches B off while B's own pair is still due.
  lp::GameObject* a = Box("A", {0.5f, 0.f});
  lp::GameObject* b = Box("B", {-0.5f, 0.f});
  auto* script = vandal->AddComponent<Vandal>();
  script->victim = b;
  Steps();
  // The first enter switched A off and B's object off; what they still had to hear
  // from this step goes to active objects only.
  Lines first = TakeLog();
  EXPECT_EQ(first.front(), "Vandal enter A");
  Steps();
  Lines second = TakeLog();
  // A was switched off in the middle of the first step, so its exit comes with the next one.
  EXPECT_NE(std::find(second.begin(), second.end(), "Vandal exit A"), second.end());
  EXPECT_FALSE(a->GetComponent<lp::BoxCollider2D>()->enabled());
  Steps(3);
  EXPECT_GE(script->enters, 1);
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveNoCallbackBehind) {
  lp::GameObject* coin = Box("Coin", {0.f, 0.f}, BodyKind::Static, true);
  Box("Hero", {0.5f, 0.f}, BodyKind::Kinematic);
  Steps();
  TakeLog();
  world.Destroy(coin);
  world.Step(0.001f);  // no fixed step: the destruction happens at the end of the frame
  Steps();
  // The hero gets no exit either, since the other side of the pair is gone. The pair itself must
  // be dropped too, as the count shows.
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(physics().triggerPairCount(), 0);
}


TEST_F(PhysicsTest, MovingKinematicTriggersMeetEachOtherAndCollidersEnabledOnTheirWay) {
  lp::GameObject* left = Box("Left", {-5.f, 0.f}, BodyKind::Kinematic, true);
  lp::GameObject* right = Box("Right", {5.f, 0.f}, BodyKind::Kinematic, true);
  lp::GameObject* post = Box("Post", {-2.f, 0.f});
  // The post is off when the movers start, so it cannot be among the colliders found near them at
  // first.
  post->GetComponent<lp::BoxCollider2D>()->SetEnabled(false);
  left->GetComponent<lp::Rigidbody2D>()->SetVelocity({5.f, 0.f});
  right->GetComponent<lp::Rigidbody2D>()->SetVelocity({-5.f, 0.f});
  Steps(5);  // Left at -4.5: the post, 2.5 away, is switched on while Left is near
  post->GetComponent<lp::BoxCollider2D>()->SetEnabled(true);
  Lines seen;
  // With the 5 steps before, this makes 65. Right ends at -1.5, still over the post, which is why
  // the expected lines close with an enter and no exit.
  for (int i = 0; i < 60; ++i) {
    Steps();
    // Stays are left out, since their number depends only on how long each overlap lasts. What
    // remains is the order of beginnings and ends.
    for (const std::string& line : TakeLog())
      if (line.find("stay") == std::string::npos) seen.push_back(line);
  }
  // 0.1 units a step each: Left overlaps the post for x in [-3, -1] (steps 20 to 40),
  // Right from step 60 on; they overlap each other from step 45 to 55.
  EXPECT_EQ(seen, (Lines{"Left enter Post", "Post enter Left", "Left exit Post", "Post exit Left",
                         "Left enter Right", "Right enter Left", "Left exit Right", "Right exit Left",
                         "Right enter Post", "Post enter Right"}));
}


TEST_F(PhysicsTest, ASleepingBodyStillNoticesTriggersMovedOrSwitchedOnOverIt) {
  lp::GameObject* ground = Object("Ground", {0.f, -0.5f});
  AddBox(ground, {20.f, 1.f});
  lp::GameObject* crate = Box("Crate", {0.f, 0.5f}, BodyKind::Dynamic);
  crate->GetComponent<lp::Rigidbody2D>()->SetGravityScale(1.f);
  lp::GameObject* area = Box("Area", {5.f, 0.5f}, BodyKind::Static, true);
  lp::GameObject* kill = Box("Kill", {0.f, 0.5f}, BodyKind::Static, true);
  kill->GetComponent<lp::BoxCollider2D>()->SetEnabled(false);
  Steps(100);  // two seconds: the crate rests and falls asleep
  TakeLog();

  // Nothing about the crate itself changes: one trigger is moved over it and the other switched on
  // around it. Both must be noticed in the very next step.
  area->transform()->SetPosition({0.f, 0.8f});
  kill->GetComponent<lp::BoxCollider2D>()->SetEnabled(true);
  Steps();
  Lines seen = TakeLog();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Crate enter Area"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Crate enter Kill"), seen.end());
}

TEST_F(PhysicsTest, StaticCollidersMovedByCodeKeepTheirContactsGoing) {
  lp::GameObject* ground = Object("Ground", {0.f, -0.5f});
  AddBox(ground, {20.f, 1.f});
  lp::GameObject* crate = Box("Crate", {0.f, 0.5f}, BodyKind::Dynamic);
  crate->GetComponent<lp::Rigidbody2D>()->SetGravityScale(1.f);
  lp::GameObject* zone = Object("Zone", {0.f, 0.5f});
  AddBox(zone, {3.f, 3.f}, true);
  Steps(30);
  Lines settled = TakeLog();
  // Both contacts must exist before the move, otherwise the check for stays below would prove
  // nothing.
  ASSERT_NE(std::find(settled.begin(), settled.end(), "Crate collision Ground"), settled.end());
  ASSERT_NE(std::find(settled.begin(), settled.end(), "Crate enter Zone"), settled.end());

  // The ground knocked up under the crate, the zone slid along: the same contacts go on.
  ground->transform()->Translate({0.f, 0.05f, 0.f});
  // The zone is 3 wide and moves from -1.5..1.5 to -1..2, so the crate stays well inside. A
  // contact dropped and made again would write an enter or a collision line.
  zone->transform()->Translate({0.5f, 0.f, 0.f});
  Steps(3);
  for (const std::string& line : TakeLog())
    EXPECT_NE(line.find(" stay "), std::string::npos) << line;
  EXPECT_GT(crate->transform()->position().y, 0.5f) << "the crate was lifted with the ground";
}

TEST_F(PhysicsTest, ARigidbodyAddedOrSwitchedOffTakesItsCollidersAlong) {
  lp::GameObject* crate = Object("Crate", {0.f, 0.f});
  AddBox(crate, {1.f, 1.f});
  lp::GameObject* lid = Object("Lid", {0.f, 0.6f}, crate);
  AddBox(lid, {1.f, 0.2f});
  Steps(5);
  EXPECT_EQ(crate->transform()->position().y, 0.f);  // static
  // Without a rigidbody the two colliders count as a static body each, although one object is the
  // parent of the other.
  EXPECT_EQ(physics().bodyCount(), 2);

  auto* body = crate->AddComponent<lp::Rigidbody2D>();
  Steps(5);
  // Five steps of falling give about 0.059 units, so the limit of 0.04 leaves some room.
  EXPECT_LT(crate->transform()->position().y, -0.04f);  // 0.1 s of free fall
  EXPECT_EQ(physics().bodyCount(), 1);  // one compound body

  // Switching the rigidbody off splits the compound again. The position is read after this, so
  // that the comparison covers only the steps that follow.
  body->SetEnabled(false);
  float y = crate->transform()->position().y;
  Steps(5);
  EXPECT_EQ(crate->transform()->position().y, y);  // static again
  EXPECT_EQ(physics().bodyCount(), 2);
}


TEST_F(PhysicsTest, ASceneLoadKeepsTheContactsBetweenPersistentObjects) {
  // The loader returns an empty scene, so only the two persistent objects are left after the load.
  world.SetSceneLoader([](lp::World&, const std::string&) { return std::vector<std::unique_ptr<lp::GameObject>>{}; });
  lp::GameObject* keeper = Box("Keeper", {0.f, 0.f}, BodyKind::Kinematic, true);
  lp::GameObject* pal = Box("Pal", {0.5f, 0.f});
  world.DontDestroyOnLoad(keeper);
  world.DontDestroyOnLoad(pal);
  // This box overlaps the keeper as well, which makes a second pair that has to vanish with the
  // old scene.
  Box("Local", {-0.5f, 0.f});
  Steps();
  TakeLog();
  world.LoadSceneNow("next");
  Steps();
  // The scene's collider was destroyed: it leaves no callback behind.
  EXPECT_EQ(TakeLog(), (Lines{"Keeper stay Pal", "Pal stay Keeper"}));
  EXPECT_EQ(physics().triggerPairCount(), 1);
}

}  // namespace
}  // namespace physics_test
