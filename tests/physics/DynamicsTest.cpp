// Dynamic and kinematic bodies under gravity, contacts, mass and restitution.
#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

namespace physics_test {
namespace {

class DynamicsTest : public PhysicsTest {
 protected:
  // A wide static ground whose top is at y = 0.
  lp::GameObject* Ground() {
    lp::GameObject* ground = Object("Ground", {0.f, -0.5f});
    AddBox(ground, {40.f, 1.f});
    return ground;
  }
  // AddBody leaves the gravity scale at 0, so it has to be set back to 1 after the body is made.
  lp::Rigidbody2D* Falling(lp::GameObject* g) {
    auto* body = AddBody(g, BodyKind::Dynamic);
    body->SetGravityScale(1.f);
    return body;
  }
};

TEST_F(DynamicsTest, ADynamicBoxComesToRestOnTheGround) {
  Ground();
  lp::GameObject* crate = Object("Crate", {0.f, 3.f});
  auto* body = Falling(crate);
  AddBox(crate, {1.f, 1.f});
  // The fall of 2.5 units takes about 0.71 s; the 3 s stepped here leave time to settle.
  Steps(150);
  // Solid boxes rest on a skin of about 0.015 (see docs/physics.md).
  EXPECT_NEAR(crate->transform()->position().y, 0.5f + 0.015f, 0.005f);
  EXPECT_NEAR(crate->transform()->position().x, 0.f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 0.f, 1e-3f);
  Lines seen = TakeLog();
  // The collision callback comes once when the contact begins, however long the crate then lies
  // there.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Crate collision Ground"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ground collision Crate"), 1);
}

TEST_F(DynamicsTest, ABouncyCircleReboundsAccordingToItsRestitution) {
  for (float bounciness : {0.f, 0.5f, 0.8f}) {
    SCOPED_TRACE(bounciness);
    lp::World local;
    lp::GameObject* ground = local.CreateObject("Ground");
    ground->transform()->SetPosition({0.f, -0.5f});
    ground->AddComponent<lp::BoxCollider2D>()->SetSize({40.f, 1.f});
    lp::GameObject* ball = local.CreateObject("Ball");
    ball->transform()->SetPosition({0.f, 5.5f});  // 5 units above the ground
    ball->AddComponent<lp::Rigidbody2D>();
    auto* circle = ball->AddComponent<lp::CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetBounciness(bounciness);
    bool bounced = false;
    float peak = 0.f;
    for (int i = 0; i < 250; ++i) {
      local.Step(lp::Clock::kFixedDeltaTime);
      float v = ball->GetComponent<lp::Rigidbody2D>()->velocity().y;
      // The flag stays set after the first upward speed. Without it the starting height of 5 would
      // count as the peak.
      bounced = bounced || v > 0.f;
      if (bounced) peak = std::max(peak, ball->transform()->position().y - 0.5f);
      // Falling again after the bounce means the top has been passed. With bounciness 0 the ball
      // may never rise, and then the loop runs to its end with a peak of 0.
      if (bounced && v < 0.f) break;
    }
    // An ideal bounce climbs back restitution squared times the height of the fall.
    EXPECT_NEAR(peak, 5.f * bounciness * bounciness, 0.35f);
  }
}

TEST_F(DynamicsTest, AKinematicBodyMovesByItsVelocityOnlyAndIsNotPushed) {
  lp::GameObject* platform = Object("Platform", {0.f, 0.f});
  auto* body = AddBody(platform, BodyKind::Kinematic);
  // Gravity is on here to show that a kinematic body ignores it: y must stay exactly 0.
  body->SetGravityScale(1.f);
  AddBox(platform, {2.f, 0.5f});
  body->SetVelocity({1.f, 0.f});
  lp::GameObject* crate = Object("Crate", {0.f, 1.f});
  Falling(crate);
  AddBox(crate, {0.5f, 0.5f});
  Steps(50);
  EXPECT_NEAR(platform->transform()->position().x, 1.f, 1e-4f);
  EXPECT_EQ(platform->transform()->position().y, 0.f);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);  // resting on the moving platform
}

TEST_F(DynamicsTest, GravityScaleAndTheKinematicSwitchTakeEffect) {
  lp::GameObject* normal = Object("Normal", {0.f, 0.f});
  Falling(normal);
  lp::GameObject* heavy = Object("Heavy", {5.f, 0.f});
  Falling(heavy)->SetGravityScale(2.f);
  lp::GameObject* floating = Object("Floating", {10.f, 0.f});
  Falling(floating)->SetGravityScale(0.f);
  Steps(25);
  float drop = -normal->transform()->position().y;
  // After 0.5 s the formula gives 1.226. Stepping gives about 1.275, because each step adds
  // gravity to the speed before moving, hence the tolerance.
  EXPECT_NEAR(drop, 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_NEAR(-heavy->transform()->position().y, 2.f * drop, 1e-3f);
  EXPECT_EQ(floating->transform()->position().y, 0.f);

  auto* body = normal->GetComponent<lp::Rigidbody2D>();
  body->SetIsKinematic(true);
  lp::Vector2 held = body->velocity();
  Steps(10);
  EXPECT_EQ(body->velocity(), held);  // no more gravity, the velocity is kept
  body->SetIsKinematic(false);
  Steps(10);
  // Ten steps add 9.81 * 0.2 = 1.96 of downward speed, well over the 1.5 asked for.
  EXPECT_LT(body->velocity().y, held.y - 1.5f);
}

TEST_F(DynamicsTest, MassDecidesWhoGivesWayInACollision) {
  // Without gravity the boxes only move along x. TearDown puts the setting back.
  lp::PhysicsSettings::Current().SetGravity({0.f, 0.f});
  const struct {
    float movingMass, restingMass;
    bool restingFlies;
  } cases[] = {{0.001f, 9999.f, false}, {9999.f, 0.001f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movingMass);
    lp::World local;
    lp::GameObject* moving = local.CreateObject("Moving");
    auto* movingBody = moving->AddComponent<lp::Rigidbody2D>();
    movingBody->SetMass(c.movingMass);
    moving->AddComponent<lp::BoxCollider2D>();
    movingBody->SetVelocity({5.f, 0.f});
    lp::GameObject* resting = local.CreateObject("Resting");
    resting->transform()->SetPosition({3.f, 0.f});
    auto* restingBody = resting->AddComponent<lp::Rigidbody2D>();
    restingBody->SetMass(c.restingMass);
    resting->AddComponent<lp::BoxCollider2D>();
    // In 0.6 s the moving box would cover 3 units, the whole distance between the centres, so the
    // two must meet before that.
    for (int i = 0; i < 30; ++i) local.Step(lp::Clock::kFixedDeltaTime);
    if (c.restingFlies) {
      EXPECT_GT(restingBody->velocity().x, 4.f);
    } else {
      EXPECT_LT(restingBody->velocity().x, 0.01f);
    }
  }
}

TEST_F(DynamicsTest, SettingTheObjectsPositionMovesTheBodyAtOnce) {
  lp::GameObject* ball = Object("Ball", {0.f, 10.f});
  auto* body = Falling(ball);
  ball->AddComponent<lp::CircleCollider2D>();
  Steps(10);
  float speed = body->velocity().y;
  ball->transform()->SetPosition({-4.f, 20.f});
  Steps();
  EXPECT_NEAR(ball->transform()->position().x, -4.f, 1e-5f);
  // The jump keeps the speed. The one step after it first adds gravity to that speed and then
  // moves the ball by the result.
  EXPECT_NEAR(ball->transform()->position().y, 20.f + (speed - 9.81f * 0.02f) * 0.02f, 1e-4f);
}

TEST_F(DynamicsTest, ACompoundBodyRestsOnTheColliderOfItsChild) {
  Ground();
  lp::GameObject* enemy = Object("Body", {0.f, 3.f});
  Falling(enemy);
  lp::GameObject* feet = Object("Feet", {0.f, -1.f}, enemy);
  AddBox(feet, {1.f, 0.5f});
  Steps(150);
  EXPECT_NEAR(feet->transform()->position().y, 0.25f + 0.015f, 0.005f);
  // The feet rest with their centre half a box height, 0.25, above the ground, and the body sits 1
  // higher.
  EXPECT_NEAR(enemy->transform()->position().y, 1.25f + 0.015f, 0.005f);
  Lines seen = TakeLog();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Feet collision Ground"), 1);
  // The body's object is told about its child's contact too, once, besides the child itself.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Body collision Ground"), 1);
}

TEST_F(DynamicsTest, AMirroredBodyKeepsItsCollidersOnTheMirroredSide) {
  Ground();
  lp::GameObject* walker = Object("Walker", {0.f, 2.f});
  Falling(walker);
  lp::GameObject* foot = Object("Foot", {1.f, -1.f}, walker);
  AddBox(foot, {0.5f, 0.5f});
  walker->transform()->SetLocalScale({-1.f, 1.f, 1.f});
  Steps();
  EXPECT_NEAR(foot->GetComponent<lp::BoxCollider2D>()->bounds().center.x, -1.f, 1e-4f);
  // The foot now spans x from -1.25 to -0.75 with its top near 1.25, so the segment meets it
  // before ending at 0.5, above the ground. On the unmirrored side it would be missed.
  lp::RaycastHit2D hit = lp::Physics2D::Linecast({-1.f, 5.f}, {-1.f, 0.5f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name, "Foot");
}

}  // namespace
}  // namespace physics_test
