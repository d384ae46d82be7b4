/*
 * Checks transform arithmetic, pose watching, the small math helpers, RepeatedSum and the seeded
 * random source. The transform tests place objects in a World of their own and compare world and
 * local positions with values worked out by hand. RepeatedSum is compared bit for bit with a plain
 * loop, on chosen edge cases and on random ones from a fixed seed. Two equally seeded sources are
 * drawn in step to show that a sequence repeats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace {

TEST(TransformTest, WorldPositionGoesThroughParentsWithScaleRotationAndMirroring) {
  lp::World world;
  lp::GameObject* parent = world.CreateObject("parent");
  lp::GameObject* child = world.CreateObject("child", parent);
  parent->transform()->SetLocalPosition({10, 2, 0});
  child->transform()->SetLocalPosition({1, 0.5f, 0});

  struct Case {
    lp::Vector3 parentScale;
    float parentRotation;
    lp::Vector2 expected;
  };
  // The world position is the parent's position plus the child's offset, scaled and rotated by the
  // parent. At 90 degrees the offset (1, 0.5) turns into (-0.5, 1), which gives (10 - 0.5, 2 + 1)
  // = (9.5, 3).
  const Case cases[] = {
      {{1, 1, 1}, 0, {11, 2.5f}},
      {{-1, 1, 1}, 0, {9, 2.5f}},  // a mirrored parent mirrors the child's offset
      {{2, 2, 1}, 0, {12, 3}},
      {{1, 1, 1}, 90, {9.5f, 3}},
  };
  for (const auto& c : cases) {
    // Scale and rotation are both set each time, so no case inherits them from the one before.
    parent->transform()->SetLocalScale(c.parentScale);
    parent->transform()->SetLocalRotation(c.parentRotation);
    lp::Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5) << "rotation " << c.parentRotation << " scale x " << c.parentScale.x;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5) << "rotation " << c.parentRotation << " scale x " << c.parentScale.x;
    // Setting the world position back gives the same local position.
    child->transform()->SetPosition(p);
    // The next case also relies on the child being back at (1, 0.5).
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition().y, 0.5f, 1e-5);
  }
}

TEST(TransformTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  lp::World world;
  lp::GameObject* a = world.CreateObject("a");
  lp::GameObject* b = world.CreateObject("b");
  a->transform()->SetLocalPosition({5, 0, 0});
  b->transform()->SetLocalPosition({1, 1, 0});
  // With true, b stays at world (1, 1): under a at (5, 0) its local position must become (1 - 5, 1
  // - 0) = (-4, 1).
  b->SetParent(a, true);
  EXPECT_EQ(b->parent(), a);
  EXPECT_NEAR(b->transform()->position().x, 1, 1e-6);
  EXPECT_NEAR(b->transform()->localPosition().x, -4, 1e-6);
  EXPECT_EQ(world.Find("a/b"), b);
  b->SetParent(nullptr);
  // Without a parent b is a root again, placed after the existing ones.
  EXPECT_EQ(world.roots().back().get(), b);
}

TEST(TransformTest, AWatchedPoseReportsEveryMoveOfItsObjectOrAnAncestorOnce) {
  lp::World world;
  lp::GameObject* platform = world.CreateObject("platform");
  lp::GameObject* coin = world.CreateObject("coin", platform);
  lp::GameObject* shine = world.CreateObject("shine", coin);
  lp::GameObject* other = world.CreateObject("other");
  std::vector<lp::GameObject*> moves;
  // Takes the moves gathered since the last call and returns a copy; each take replaces what moves
  // held before.
  auto movesNow = [&] {
    world.TakeWatchedMoves(moves);
    return moves;
  };
  using Moves = std::vector<lp::GameObject*>;
  platform->transform()->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(movesNow(), Moves{}) << "nothing is watched";

  world.WatchPose(coin);
  coin->transform()->SetLocalPosition({2, 0, 0});
  coin->transform()->SetLocalScale({2, 2, 1});
  platform->transform()->SetLocalRotation(90);
  shine->transform()->SetLocalPosition({0, 1, 0});
  other->transform()->SetLocalPosition({5, 5, 0});
  // coin changed twice but is listed once, ahead of platform because it moved first.
  EXPECT_EQ(movesNow(), (Moves{coin, platform})) << "the object and its ancestors, each once; not below, not beside";
  platform->transform()->SetPoseFromSimulation({3, 3, 0}, nullptr);
  EXPECT_EQ(movesNow(), Moves{platform}) << "the physics' write-back counts too";

  // A change of parent counts as a move of coin, even though true keeps its world position.
  coin->SetParent(other, true);
  EXPECT_EQ(movesNow(), Moves{coin});
  platform->transform()->SetLocalPosition({0, 0, 0});
  other->transform()->SetLocalPosition({6, 5, 0});
  EXPECT_EQ(movesNow(), Moves{other}) << "the watch went with the coin to its new parent";

  // Watches are counted: this is coin's second, so a single UnwatchPose leaves it watched.
  world.WatchPose(coin);
  world.UnwatchPose(coin);
  other->transform()->SetLocalPosition({7, 5, 0});
  EXPECT_EQ(movesNow(), Moves{other}) << "one watch is left";
  world.UnwatchPose(coin);
  coin->transform()->SetLocalPosition({0, 0, 0});
  other->transform()->SetLocalPosition({8, 5, 0});
  EXPECT_EQ(movesNow(), Moves{});
  // other took over the count of coin's watches when it became its parent; after the last
  // UnwatchPose that count must be zero again.
  EXPECT_EQ(other->transform()->watchesAtOrBelow(), 0u);
}

TEST(MathTest, SmallHelpers) {
  EXPECT_FLOAT_EQ(lp::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(lp::MoveTowards(9, 10, 3), 10) << "never overshoots";
  EXPECT_FLOAT_EQ(lp::MoveTowards(0, -10, 4), -4);
  // The way is (3, 4), 5 units long. Half of it is (1.5, 2), which leads from (1, 1) to (2.5, 3).
  lp::Vector3 step = lp::MoveTowards(lp::Vector3{1, 1, 0}, lp::Vector3{4, 5, 0}, 2.5f);
  EXPECT_FLOAT_EQ(step.x, 2.5f) << "along the straight line, 2.5 of its 5 units";
  EXPECT_FLOAT_EQ(step.y, 3.f);
  // A step as long as the whole way lands exactly on the target, hence the exact comparison.
  EXPECT_EQ(lp::MoveTowards(lp::Vector3{1, 1, 0}, lp::Vector3{4, 5, 0}, 5.f), (lp::Vector3{4, 5, 0}));
  EXPECT_FLOAT_EQ(lp::Clamp(5, 0, 1), 1);
  EXPECT_FLOAT_EQ(lp::Clamp(-5, 0, 1), 0);
  EXPECT_TRUE(lp::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(lp::Approximately(0.3f, 0.31f));
  EXPECT_EQ(lp::Sign(0), 1);
  EXPECT_EQ(lp::Sign(-0.5f), -1);
  lp::Bounds b = lp::Bounds::FromMinMax({0, 0}, {1, 2});
  // The amount changes the full size, so 0.002 less takes 0.001 off each side.
  b.Expand(-0.002f);
  EXPECT_NEAR(b.min().x, 0.001f, 1e-7);
  EXPECT_NEAR(b.max().y, 1.999f, 1e-6);
}

// What RepeatedSum must equal: the additions one by one.
double AddedOneByOne(double start, double step, uint64_t times) {
  // Each addition may round, so the result can differ from start + step * times.
  for (uint64_t i = 0; i < times; ++i) start += step;
  return start;
}

TEST(MathTest, RepeatedSumIsBitForBitTheSumAddedOneByOne) {
  // Widened from float, so the step carries float's rounding of 1/60.
  const double frame = static_cast<double>(1.f / 60.f);
  struct Case {
    double start, step;
    uint64_t times;
  };
  // For the tie case, 1 + 2^-53 lies halfway between 1 and the next double and rounds back to 1.
  // Ten additions therefore leave 1, while adding 10 x 2^-53 in one go would move it by five
  // spacings.
  const Case cases[] = {
      {0, frame, 216000},                  // an hour of 1/60 s frames from the start of a clip
      {0.123, frame * 0.75f, 50000},       // at a state's speed below 1
      {1e-300, 1e-310, 1000},              // subnormal steps
      {1.0, std::ldexp(1.0, -53), 10},     // half a spacing each time: ties to even
      {1.0, 3 * std::ldexp(1.0, -53), 999},  // one and a half spacings: ties both ways
      {1e15, 0.1, 100000},                 // steps of a few spacings
      {1e17, 1.0, 100},                    // below half a spacing: the sum never moves
      {5, 0, 10},
      {7, 2.5, 0},
      {0, 1, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lp::RepeatedSum(c.start, c.step, c.times), AddedOneByOne(c.start, c.step, c.times))
        << c.start << " + " << c.step << " x " << c.times;
  lp::RandomSource random(12);
  for (int i = 0; i < 2000; ++i) {
    // About one start in five is zero. The others get exponents from -30 to 29, since the integer
    // Range leaves out its upper end.
    double start = random.Range(0.f, 1.f) < 0.2f ? 0 : std::ldexp(random.Range(0.5f, 1.f), random.Range(-30, 30));
    double step = std::ldexp(static_cast<double>(random.Range(0.5f, 1.f)), random.Range(-40, 4));
    uint64_t times = static_cast<uint64_t>(random.Range(0, 5000));
    // ASSERT stops at the first mismatch instead of printing up to 2000 of them.
    ASSERT_EQ(lp::RepeatedSum(start, step, times), AddedOneByOne(start, step, times))
        << start << " + " << step << " x " << times;
  }
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  lp::RandomSource a(7), b(7), c(8);
  bool anyDifferent = false;
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    float fa = a.Range(-2.f, 3.f);
    // a and b must be drawn equally often and with the same kinds of range; one extra draw would
    // put them out of step.
    EXPECT_EQ(fa, b.Range(-2.f, 3.f));
    EXPECT_GE(fa, -2.f);
    EXPECT_LT(fa, 3.f);
    int ia = a.Range(0, 4);
    EXPECT_EQ(ia, b.Range(0, 4));
    EXPECT_GE(ia, 0);
    EXPECT_LT(ia, 4);
    seen.insert(ia);
    // A single equal value would prove nothing either way, so the difference is gathered over the
    // whole run.
    anyDifferent |= c.Range(-2.f, 3.f) != fa;
  }
  EXPECT_EQ(seen.size(), 4u) << "every integer of [0, 4) comes up";
  EXPECT_TRUE(anyDifferent) << "another seed gives another sequence";
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
}

}  // namespace
