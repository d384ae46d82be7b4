// When no component hears OnTriggerStay2D, a step only looks at the pairs that changed
// (so that thousands of overlapping killers cost nothing while nothing changes); the
// enters and exits must be exactly those of a world where stays are heard.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Hears what a killer hears: enters and exits, never stays.
class EnterExitLog : public lp::Component {
  LP_COMPONENT(EnterExitLog)

 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(lp::Collider2D* other) override { Write("enter", other); }
  void OnTriggerExit2D(lp::Collider2D* other) override { Write("exit", other); }

 private:
  void Write(const char* what, lp::Collider2D* other) {
    lines->push_back(gameObject()->name + " " + what + " " + other->gameObject()->name);
  }
};

class UnheardStayTest : public PhysicsTest {
 protected:
  // A busy little level, listened to with or without stays: movers sweeping through
  // static and kinematic triggers, a pile of overlapping triggers, and code switching
  // colliders off and on, moving objects, changing layers and body types, destroying.
  Lines Play(bool hearStays) {
    lp::PhysicsSettings::Current().Reset();
    lp::World level;
    auto make = [&](const std::string& name, lp::Vector2 at, BodyKind kind, bool trigger) {
      lp::GameObject* g = level.CreateObject(name);
      g->transform()->SetPosition(at);
      if (hearStays) g->AddComponent<ContactLog>()->lines = &log;
      else g->AddComponent<EnterExitLog>()->lines = &log;
      AddBody(g, kind);
      AddBox(g, {1.f, 1.f}, trigger);
      return g;
    };
    for (int i = 0; i < 6; ++i) make("Pile" + std::to_string(i), {4.f + 0.1f * i, 0.f}, BodyKind::Static, true);
    lp::GameObject* sweeper = make("Sweeper", {-4.f, 0.f}, BodyKind::Kinematic, true);
    lp::GameObject* walker = make("Walker", {10.f, 0.f}, BodyKind::Dynamic, false);
    lp::GameObject* gate = make("Gate", {0.f, 0.f}, BodyKind::Static, true);
    lp::GameObject* lift = make("Lift", {2.f, 0.f}, BodyKind::Kinematic, true);
    sweeper->GetComponent<lp::Rigidbody2D>()->SetVelocity({6.f, 0.f});
    walker->GetComponent<lp::Rigidbody2D>()->SetVelocity({-9.f, 0.f});
    Lines heard;
    for (int step = 0; step < 120; ++step) {
      if (step == 20) gate->GetComponent<lp::BoxCollider2D>()->SetEnabled(false);
      if (step == 23) gate->GetComponent<lp::BoxCollider2D>()->SetEnabled(true);
      if (step == 30) lift->transform()->SetPosition({5.f, 0.f});
      if (step == 40) lift->SetLayer(3);
      if (step == 45) lp::PhysicsSettings::Current().SetLayersMeet(3, 0, false);
      if (step == 50) sweeper->GetComponent<lp::Rigidbody2D>()->SetVelocity({-6.f, 0.f});
      if (step == 100) walker->GetComponent<lp::Rigidbody2D>()->SetIsKinematic(true);
      if (step == 70) lp::PhysicsSettings::Current().SetLayersMeet(3, 0, true);
      if (step == 80) level.Destroy(level.Find("Pile2"));
      if (step == 90) sweeper->SetActive(false);
      if (step == 95) sweeper->SetActive(true);
      level.Step(lp::Clock::kFixedDeltaTime);
      for (std::string& line : TakeLog())
        if (line.find(" stay ") == std::string::npos) heard.push_back("step " + std::to_string(step) + ": " + line);
    }
    return heard;
  }
};

TEST_F(UnheardStayTest, EntersAndExitsAreTheSameWhetherOrNotStaysAreHeard) {
  const Lines withStays = Play(true);
  ASSERT_EQ(lp::Component::StayHearing::Count(), 0) << "the second play must run without listeners of stays";
  const Lines withoutStays = Play(false);
  EXPECT_GT(withStays.size(), 40u) << "the play should be busy";
  EXPECT_EQ(withoutStays, withStays);
}

TEST_F(UnheardStayTest, OverlappingPairsThatDoNotChangeSayNothing) {
  for (int i = 0; i < 4; ++i) {
    lp::GameObject* g = world.CreateObject("Killer" + std::to_string(i));
    g->AddComponent<EnterExitLog>()->lines = &log;
    AddBox(g, {1.f, 1.f}, true);
  }
  Steps();
  EXPECT_EQ(TakeLog().size(), 12u) << "6 pairs, each entered by both sides";
  EXPECT_EQ(physics().triggerPairCount(), 6);
  Steps(10);
  EXPECT_EQ(TakeLog(), Lines{});
  world.Find("Killer1")->SetActive(false);
  Steps();
  EXPECT_EQ(TakeLog(), (Lines{"Killer0 exit Killer1", "Killer2 exit Killer1", "Killer3 exit Killer1"}));
  EXPECT_EQ(physics().triggerPairCount(), 3);
}

}  // namespace
}  // namespace physics_test
