// Which callbacks arrive for every pair of body kinds, with and without a trigger.
#include <ostream>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// One row of the table below. B is solid in every case, so only A says whether it is a trigger. At
// most one of `triggers` and `collision` is set; with neither, the pair must stay silent.
struct PairCase {
  BodyKind a;
  BodyKind b;
  bool aIsTrigger;
  bool triggers;    // enter / stay / exit expected on both sides
  bool collision;   // one OnCollisionEnter2D expected on both sides
};

// Also gives each test its name, so it must differ for every row and hold only letters, digits and
// underscores.
std::string CaseName(const PairCase& c) {
  return std::string(Name(c.a)) + (c.aIsTrigger ? "Trigger" : "Solid") + "_vs_" + Name(c.b) + "Solid";
}

// gtest would print the raw bytes of a case otherwise.
void PrintTo(const PairCase& c, std::ostream* out) { *out << CaseName(c); }

class ContactMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Follows one pair through three stages: meeting, staying together and parting. Each stage
// compares the whole log, so a callback too many fails as well as a missing one.
TEST_P(ContactMatrixTest, ReportsTheCallbacksOfThePair) {
  const PairCase& c = GetParam();
  SCOPED_TRACE(CaseName(c));
  Box("A", {0.f, 0.f}, c.a, c.aIsTrigger);
  lp::GameObject* b = Box("B", {0.6f, 0.f}, c.b);

  Steps();
  Lines expected;
  if (c.triggers) expected = {"A enter B", "B enter A"};
  if (c.collision) expected = {"A collision B", "B collision A"};
  EXPECT_EQ(TakeLog(), expected);

  // Nothing has moved the boxes apart, so a trigger pair now reports stay. A solid pair expects an
  // empty log: its collision is told once, at the start.
  Steps();
  expected.clear();
  if (c.triggers) expected = {"A stay B", "B stay A"};
  EXPECT_EQ(TakeLog(), expected);

  // Moves B far out of A's reach in one go. Only trigger pairs report the parting; solid ones
  // again expect nothing.
  b->transform()->SetPosition({20.f, 0.f});
  Steps();
  expected.clear();
  if (c.triggers) expected = {"A exit B", "B exit A"};
  EXPECT_EQ(TakeLog(), expected);
}

using K = BodyKind;
// All nine pairs of kinds appear twice, first with A as a trigger and then solid. Both orders of a
// mixed pair are listed, so the result cannot depend on which body was made first.
INSTANTIATE_TEST_SUITE_P(AllBodyKinds, ContactMatrixTest,
                         ::testing::Values(
                             // A trigger meets every kind of body, static and kinematic ones too.
                             PairCase{K::Static, K::Static, true, true, false},
                             PairCase{K::Static, K::Kinematic, true, true, false},
                             PairCase{K::Static, K::Dynamic, true, true, false},
                             PairCase{K::Kinematic, K::Static, true, true, false},
                             PairCase{K::Kinematic, K::Kinematic, true, true, false},
                             PairCase{K::Kinematic, K::Dynamic, true, true, false},
                             PairCase{K::Dynamic, K::Static, true, true, false},
                             PairCase{K::Dynamic, K::Kinematic, true, true, false},
                             PairCase{K::Dynamic, K::Dynamic, true, true, false},
                             // Two solids touch only when one of them is dynamic.
                             PairCase{K::Static, K::Static, false, false, false},
                             PairCase{K::Static, K::Kinematic, false, false, false},
                             PairCase{K::Static, K::Dynamic, false, false, true},
                             PairCase{K::Kinematic, K::Static, false, false, false},
                             PairCase{K::Kinematic, K::Kinematic, false, false, false},
                             PairCase{K::Kinematic, K::Dynamic, false, false, true},
                             PairCase{K::Dynamic, K::Static, false, false, true},
                             PairCase{K::Dynamic, K::Kinematic, false, false, true},
                             PairCase{K::Dynamic, K::Dynamic, false, false, true}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return CaseName(info.param); });

TEST_F(PhysicsTest, TriggersOfLayersThatDoNotMeetStaySilent) {
  // Parts the layers of Enemy and Hero before either box exists, so no step runs with the two
  // still meeting.
  lp::PhysicsSettings::Current().SetLayersMeet(12, 8, false);
  Box("Enemy", {0.f, 0.f}, BodyKind::Kinematic, true)->SetLayer(12);
  Box("Hero", {0.5f, 0.f}, BodyKind::Dynamic)->SetLayer(8);
  // Other is on a layer that was not parted from Enemy's. Its callbacks show that the trigger
  // works, so Hero's absence from the log comes from the layers.
  Box("Other", {-0.6f, 0.f}, BodyKind::Static)->SetLayer(9);
  // Two steps give one enter and one stay for each side, in that order.
  Steps(2);
  EXPECT_EQ(TakeLog(), (Lines{"Enemy enter Other", "Other enter Enemy", "Enemy stay Other", "Other stay Enemy"}));
}

}  // namespace
}  // namespace physics_test
