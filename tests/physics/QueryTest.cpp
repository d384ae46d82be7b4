// Ray casts, line casts and circle overlaps.
#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

#include <functional>

namespace physics_test {
namespace {

// Sends rays, segments and circles into small worlds and compares the collider, distance, point
// and normal found with values worked out from the boxes' edges. kOnly makes a mask with the bit
// of a single layer, and NameOf turns a result into the object's name, or "nothing" for a miss, so
// that hits and misses compare alike. Most boxes measure 1x1, so a face lies 0.5 from the centre.
// Later tests move, resize or destroy objects and count the body syncs and the bodies behind the
// queries.
constexpr lp::LayerMask kOnly(int layer) { return lp::LayerMask{1u << layer}; }

std::string NameOf(const lp::Collider2D* collider) { return collider ? collider->gameObject()->name : "nothing"; }
std::string NameOf(const lp::RaycastHit2D& hit) { return NameOf(hit.collider); }

TEST_F(PhysicsTest, ARayStopsAtTheNearestSolidWithTheExactDistance) {
  Box("Far", {6.f, 0.f});
  lp::GameObject* near = Box("Near", {3.f, 0.2f});
  Box("Zone", {1.5f, 0.f}, BodyKind::Static, true);  // triggers are not hit
  lp::GameObject* ball = Object("Ball", {0.f, -3.f});
  ball->AddComponent<lp::CircleCollider2D>()->SetRadius(0.5f);

  // The expected distances follow from the faces: Near begins at 3 - 0.5 = 2.5 and its top is at
  // 0.2 + 0.5 = 0.7, which is 4.3 below a start at 5. Far ends at 6.5, 3.5 from a start at 10. A
  // length of 2.49 stops just short of Near.
  const struct {
    lp::Vector2 origin, direction;
    float length;
    const char* hit;  // null: nothing
    float distance;
    lp::Vector2 normal;
  } rays[] = {
      {{0.f, 0.f}, {1.f, 0.f}, 10.f, "Near", 2.5f, {-1.f, 0.f}},
      {{0.f, 0.f}, {2.f, 0.f}, 10.f, "Near", 2.5f, {-1.f, 0.f}},  // the direction need not be a unit
      {{0.f, 0.f}, {1.f, 0.f}, 2.49f, nullptr, 0.f, {}},
      {{10.f, 0.f}, {-1.f, 0.f}, 10.f, "Far", 3.5f, {1.f, 0.f}},
      {{3.f, 5.f}, {0.f, -1.f}, 10.f, "Near", 4.3f, {0.f, 1.f}},
      {{0.f, 0.f}, {0.f, -1.f}, 10.f, "Ball", 2.5f, {0.f, 1.f}},
      {{0.f, 0.f}, {0.f, 1.f}, 10.f, nullptr, 0.f, {}},
  };
  for (const auto& ray : rays) {
    SCOPED_TRACE(testing::Message() << "from (" << ray.origin.x << ", " << ray.origin.y << ")");
    lp::RaycastHit2D hit = lp::Physics2D::Raycast(ray.origin, ray.direction, ray.length);
    if (!ray.hit) {
      EXPECT_FALSE(hit);
      // After a miss the other fields of the hit are not looked at.
      continue;
    }
    ASSERT_EQ(NameOf(hit), ray.hit);
    EXPECT_NEAR(hit.distance, ray.distance, 1e-5f);
    // Distance is measured in world units and not in multiples of the direction. For the direction
    // (2, 0) the point still lies at x = 2.5.
    lp::Vector2 unit = ray.direction.Normalized();
    EXPECT_NEAR(hit.point.x, ray.origin.x + unit.x * ray.distance, 1e-5f);
    EXPECT_NEAR(hit.point.y, ray.origin.y + unit.y * ray.distance, 1e-5f);
    EXPECT_NEAR(hit.normal.x, ray.normal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.y, ray.normal.y, 1e-5f);
  }
  (void)near;
}

TEST_F(PhysicsTest, ARayFromInsideItsOwnMaskedOutBoxFindsTheWallBeyondIt) {
  constexpr int kPlayer = 8, kGround = 11;
  Box("Hero", {0.f, 0.f}, BodyKind::Kinematic)->SetLayer(kPlayer);
  Box("Wall", {2.f, 0.f})->SetLayer(kGround);
  // The hero's rays start 0.001 inside its box and must stop 0.001 before the wall
  // once the caller takes the skin off again.
  lp::Vector2 origin{0.499f, -0.499f};
  // The wall's face is at 2 - 0.5 = 1.5, so the ray from 0.499 travels 1.001. The mask keeps the
  // hero's box, which holds the origin, from being reported first.
  lp::RaycastHit2D hit = lp::Physics2D::Raycast(origin, {1.f, 0.f}, 1.2f, kOnly(kGround));
  ASSERT_EQ(NameOf(hit), "Wall");
  EXPECT_NEAR(hit.distance - 0.001f, 1.f, 1e-5f);

  lp::RaycastHit2D own = lp::Physics2D::Raycast(origin, {1.f, 0.f}, 1.2f, kOnly(kPlayer));
  ASSERT_EQ(NameOf(own), "Hero");
  // A ray that starts inside a solid hits it at distance 0, with a normal pointing against the
  // ray.
  EXPECT_EQ(own.distance, 0.f);
  EXPECT_EQ(own.normal, (lp::Vector2{-1.f, 0.f}));
}

TEST_F(PhysicsTest, OfSeveralCollidersAtTheSameDistanceTheOneEnabledFirstIsHit) {
  // Made in this order; the later ones are switched off and on, so that the tree holds
  // them in another order than the one they were first enabled in.
  lp::GameObject* first = Box("First", {3.f, 0.f});
  lp::GameObject* second = Box("Second", {3.f, 0.f});
  lp::GameObject* third = Box("Third", {3.f, 0.2f});
  Box("Zone", {0.f, 0.f}, BodyKind::Static, true);
  // Switching First and Second off and on must not cost them their place: ties go by the order of
  // the first enabling.
  for (lp::GameObject* g : {second, first}) {
    g->SetActive(false);
    g->SetActive(true);
  }
  (void)third;
  // Third spans y from -0.3 to 0.7 and the other two from -0.5 to 0.5, so y = 0.65 lies in Third
  // alone.
  const struct {
    lp::Vector2 origin;
    const char* hit;
    float distance;
  } rays[] = {
      {{0.f, 0.f}, "First", 2.5f},   // three boxes entered at the same distance
      {{3.f, 0.1f}, "First", 0.f},   // starting inside all three (and the zone, a trigger)
      {{3.f, 0.65f}, "Third", 0.f},  // inside the third alone
  };
  for (const auto& ray : rays) {
    lp::RaycastHit2D hit = lp::Physics2D::Raycast(ray.origin, {1.f, 0.f}, 10.f);
    EXPECT_EQ(NameOf(hit), ray.hit) << ray.origin.x << ", " << ray.origin.y;
    EXPECT_NEAR(hit.distance, ray.distance, 1e-5f);
  }
}

TEST_F(PhysicsTest, LinecastsLookAlongTheSegmentOnlyAndFilterByLayer) {
  Box("Left", {0.f, 0.f})->SetLayer(11);
  Box("Right", {4.f, 0.f})->SetLayer(12);
  // Right's near face is at 3.5. A segment ending at 3.6 goes 0.1 into it, one ending at 3.4 stops
  // 0.1 before it.
  EXPECT_EQ(NameOf(lp::Physics2D::Linecast({2.f, 0.f}, {3.6f, 0.f})), "Right");
  EXPECT_EQ(NameOf(lp::Physics2D::Linecast({2.f, 0.f}, {3.6f, 0.f}, kOnly(11))), "nothing");
  EXPECT_EQ(NameOf(lp::Physics2D::Linecast({2.f, 0.f}, {-2.f, 0.f}, kOnly(11))), "Left");
  EXPECT_EQ(NameOf(lp::Physics2D::Linecast({2.f, 0.f}, {3.4f, 0.f})), "nothing");
  // A segment without length works as a point test and finds the box around it.
  EXPECT_EQ(NameOf(lp::Physics2D::Linecast({4.f, 0.f}, {4.f, 0.f})), "Right");
}

TEST_F(PhysicsTest, OverlapCircleFindsSolidsOfTheMaskOnly) {
  Box("Ground", {0.f, 0.f})->SetLayer(11);
  Box("Coin", {3.f, 0.f}, BodyKind::Static, true)->SetLayer(11);
  Box("Enemy", {0.f, 3.f}, BodyKind::Dynamic)->SetLayer(12);
  // The ground's top is at 0.5. The circle at 0.6 reaches down to 0.4 and touches it, the one at
  // 0.71 only to 0.51.
  EXPECT_EQ(NameOf(lp::Physics2D::OverlapCircle({0.f, 0.6f}, 0.2f, kOnly(11))), "Ground");
  EXPECT_EQ(NameOf(lp::Physics2D::OverlapCircle({0.f, 0.71f}, 0.2f, kOnly(11))), "nothing");
  EXPECT_EQ(NameOf(lp::Physics2D::OverlapCircle({3.f, 0.f}, 0.2f, kOnly(11))), "nothing");
  // The circle reaches up to 2.6 and into the enemy, which begins at 2.5, but the mask leaves out
  // layer 12. The next line finds it without a mask.
  EXPECT_EQ(NameOf(lp::Physics2D::OverlapCircle({0.f, 2.4f}, 0.2f, kOnly(11))), "nothing");
  EXPECT_EQ(NameOf(lp::Physics2D::OverlapCircle({0.f, 2.4f}, 0.2f)), "Enemy");
}

TEST_F(PhysicsTest, QueriesSeeChangesMadeByCodeAtOnce) {
  lp::GameObject* block = Box("Block", {3.f, 0.f});
  auto* box = block->GetComponent<lp::BoxCollider2D>();
  lp::Vector2 origin{0.f, 0.f}, right{1.f, 0.f};
  EXPECT_NEAR(lp::Physics2D::Raycast(origin, right, 10.f).distance, 2.5f, 1e-5f);

  // No step runs between a change and its query in this test, so each query must take in the
  // change by itself.
  block->transform()->SetPosition({5.f, 0.f});
  EXPECT_NEAR(lp::Physics2D::Raycast(origin, right, 10.f).distance, 4.5f, 1e-5f);

  box->SetSize({3.f, 1.f});
  EXPECT_NEAR(lp::Physics2D::Raycast(origin, right, 10.f).distance, 3.5f, 1e-5f);

  // The box's centre is now at 5 + 1 = 6 and its near face at 6 - 1.5 = 4.5. Mirroring below puts
  // the centre at 4 and the face at 2.5.
  box->SetOffset({1.f, 0.f});
  EXPECT_NEAR(lp::Physics2D::Raycast(origin, right, 10.f).distance, 4.5f, 1e-5f);

  block->transform()->SetLocalScale({-1.f, 1.f, 1.f});  // mirrors the offset to the left
  EXPECT_NEAR(lp::Physics2D::Raycast(origin, right, 10.f).distance, 2.5f, 1e-5f);
  EXPECT_NEAR(box->bounds().center.x, 4.f, 1e-5f);

  box->SetIsTrigger(true);
  EXPECT_FALSE(lp::Physics2D::Raycast(origin, right, 10.f));
  box->SetIsTrigger(false);
  box->SetEnabled(false);
  EXPECT_FALSE(lp::Physics2D::Raycast(origin, right, 10.f));
}

TEST_F(PhysicsTest, AQuerySyncsOnlyTheBodiesAtOrBelowObjectsMovedSinceTheLastOne) {
  // These lie far above the ray and never move. They would show up in the count if a query synced
  // every body.
  for (int i = 0; i < 40; ++i) Box("Crate", {static_cast<float>(i) * 2.f, 10.f});
  lp::GameObject* lone = Box("Lone", {3.f, 0.f});
  lp::GameObject* rig = Object("Rig", {0.f, -5.f});
  // The children keep their local positions under the rig, so they start at y = -5, below the ray,
  // until the rig is moved to y = 0.
  Box("Front", {0.f, 0.f})->SetParent(rig);
  Box("Back", {1.f, 0.f})->SetParent(rig);
  lp::GameObject* scenery = Object("Scenery", {0.f, 0.f});
  lp::GameObject* faller = Box("Faller", {-20.f, 5.f}, BodyKind::Dynamic);
  faller->GetComponent<lp::Rigidbody2D>()->SetGravityScale(1.f);
  // One step takes in the new objects, so that the counts below begin with nothing pending.
  Steps(1);
  lp::Vector2 right{1.f, 0.f};

  // The rows run in this order and build on each other: each starts with the objects where the
  // previous one left them.
  const struct {
    const char* what;
    std::function<void()> change;
    long synced;
  } cases[] = {
      {"nothing moved", [] {}, 0},
      {"an object without colliders moved", [&] { scenery->transform()->SetPosition({1.f, 1.f}); }, 0},
      {"one body moved", [&] { lone->transform()->SetPosition({5.f, 0.f}); }, 1},
      {"the same body moved twice", [&] {
         lone->transform()->SetPosition({6.f, 0.f});
         lone->transform()->SetPosition({5.f, 0.f});
       }, 1},
      {"a parent of two bodies moved", [&] { rig->transform()->SetPosition({0.f, 0.f}); }, 2},
      {"a fixed step wrote the falling body back", [&] { Steps(1); }, 0},
  };
  for (const auto& c : cases) {
    c.change();
    // The counter is read after the change and before the ray, so syncs made inside a fixed step
    // are left out and only those of the query count.
    long before = physics().bodySyncs();
    lp::RaycastHit2D hit = lp::Physics2D::Raycast({-1.f, 0.f}, right, 30.f);
    EXPECT_EQ(physics().bodySyncs() - before, c.synced) << c.what;
    // What the query sees is where the objects are now.
    ASSERT_TRUE(hit) << c.what;
    // Once the rig is at y = 0 its front box is the nearest, with its face at -0.5. Before that it
    // is the lone box, first at 3 and then at 5.
    float nearest = rig->transform()->position().y == 0.f ? -0.5f : lone->transform()->position().x - 0.5f;
    EXPECT_NEAR(hit.point.x, nearest, 1e-5f) << c.what;
  }
  EXPECT_LT(faller->transform()->position().y, 5.f) << "the falling body fell";
}

TEST_F(PhysicsTest, ABodyCarriedByAMovingParentBodyIsWhereItsObjectIsAtTheNextQuery) {
  lp::GameObject* platform = Box("Platform", {0.f, 0.f}, BodyKind::Kinematic);
  lp::GameObject* rider = Box("Rider", {0.f, 2.f}, BodyKind::Kinematic);
  // The rider keeps its place at y = 2. It has a body of its own without any velocity, so only the
  // parent's movement can carry it.
  rider->SetParent(platform, true);
  rider->GetComponent<lp::BoxCollider2D>()->SetIsTrigger(false);
  platform->GetComponent<lp::Rigidbody2D>()->SetVelocity({5.f, 0.f});
  Steps(10);
  float carried = rider->transform()->position().x;
  EXPECT_NEAR(carried, 1.f, 1e-4f) << "0.2 s at 5 units per second";
  // At y = 2 the ray passes over the platform, whose top is at 0.5, and can only meet the rider.
  lp::RaycastHit2D hit = lp::Physics2D::Raycast({-5.f, 2.f}, {1.f, 0.f}, 20.f);
  ASSERT_EQ(NameOf(hit), "Rider");
  EXPECT_NEAR(hit.point.x, carried - 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, StaticCollidersShareAFewBox2DBodiesAndAreFoundWhereTheirObjectsAre) {
  std::vector<lp::GameObject*> row;
  for (int i = 0; i < 40; ++i) row.push_back(Box("Block" + std::to_string(i), {2.f * i, 0.f}));
  // This count has one entry for each block, while the simulated count below shows the shared
  // bodies behind them.
  EXPECT_EQ(physics().bodyCount(), 40);
  EXPECT_LE(physics().simulatedBodyCount(), 3) << "the row spans 80 units: one shared body per stretch";
  EXPECT_NEAR(lp::Physics2D::Raycast({60.f, 5.f}, {0.f, -1.f}, 10.f).distance, 4.5f, 1e-5f);

  // A turned object with its box off its centre, turned again by code.
  lp::GameObject* turned = Object("Turned", {5.f, 10.f});
  turned->transform()->SetLocalRotation(90.f);
  auto* box = AddBox(turned, {1.f, 0.5f});
  box->SetOffset({2.f, 0.f});  // turned: 2 above the object
  lp::RaycastHit2D hit = lp::Physics2D::Raycast({5.f, 20.f}, {0.f, -1.f}, 20.f);
  EXPECT_EQ(NameOf(hit), "Turned");
  // Turned by 90 degrees the box stands on end around (5, 12) with a half height of 0.5, so its
  // top is at 12.5. After the next turn it lies around (3, 10) with a half height of 0.25.
  EXPECT_NEAR(hit.distance, 20.f - 12.f - 0.5f, 1e-5f);
  turned->transform()->SetLocalRotation(180.f);  // now 2 to the left, lying flat
  hit = lp::Physics2D::Raycast({3.f, 20.f}, {0.f, -1.f}, 20.f);
  EXPECT_EQ(NameOf(hit), "Turned");
  EXPECT_NEAR(hit.distance, 20.f - 10.f - 0.25f, 1e-5f);

  row[3]->transform()->SetPosition({500.f, 0.f});  // far beyond its stretch
  EXPECT_EQ(NameOf(lp::Physics2D::Raycast({500.f, 5.f}, {0.f, -1.f}, 10.f)), "Block3");
  // Block3 stood at x = 6 and must leave nothing behind there.
  EXPECT_FALSE(lp::Physics2D::Raycast({6.f, 5.f}, {0.f, -1.f}, 10.f));

  for (lp::GameObject* g : row) world.Destroy(g);
  world.Destroy(turned);
  // Destroying takes effect during a world step, so the counts are read after one.
  Steps();
  EXPECT_EQ(physics().bodyCount(), 0);
  EXPECT_EQ(physics().simulatedBodyCount(), 0) << "a stretch without static colliders lets its body go";
}

TEST_F(PhysicsTest, BoundsFollowSizeOffsetScaleAndParents) {
  lp::GameObject* parent = Object("Parent", {10.f, 1.f});
  parent->transform()->SetLocalScale({2.f, 2.f, 1.f});
  lp::GameObject* child = Object("Child", {1.f, 0.f}, parent);
  auto* box = AddBox(child, {1.f, 0.5f});
  box->SetOffset({0.f, 0.5f});
  lp::Bounds b = box->bounds();
  // The parent's scale doubles everything below it: the child is at 10 + 2 * 1 = 12, the offset
  // adds 2 * 0.5 to y = 1, and the half sizes 0.5 and 0.25 become 1 and 0.5.
  EXPECT_NEAR(b.center.x, 12.f, 1e-5f);
  EXPECT_NEAR(b.center.y, 2.f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 1.f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
  EXPECT_NEAR(lp::Physics2D::Raycast({12.f, 10.f}, {0.f, -1.f}, 20.f).distance, 7.5f, 1e-5f);

  child->transform()->SetLocalRotation(90.f);
  b = box->bounds();
  // A quarter turn swaps the two extents.
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 1.f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
