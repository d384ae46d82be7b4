// Which components each pass of the frame visits, and in what order when they come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

using lp::Component;

class Scenery : public Component {
  LP_COMPONENT(Scenery)
 public:
  void Awake() override {}
  void OnEnable() override {}
};

class Walker : public Component {
  LP_COMPONENT(Walker)
 public:
  void Update() override {}
};

// Takes its Update from Walker and adds the other two.
class Runner : public Walker {
  LP_COMPONENT(Runner)
 public:
  void FixedUpdate() override {}
  void LateUpdate() override {}
};

// A base without the macro that overrides a hook, as game base classes do.
class Follower : public Component {
 public:
  void LateUpdate() override {}
};

class Camera : public Follower {
  LP_COMPONENT(Camera)
};

class Sensor : public Component {
  LP_COMPONENT(Sensor)
 public:
  void OnTriggerExit2D(lp::Collider2D*) override {}
};

TEST(FramePasses, AClassTakesPartInThePassesWhoseHooksItOrABaseOverrides) {
  const struct {
    const char* name;
    std::unique_ptr<Component> component;
    uint8_t passes;
  } cases[] = {
      {"no per-frame hook", std::make_unique<Scenery>(), 0},
      {"Update only", std::make_unique<Walker>(), Component::kUpdatePass},
      {"Update inherited, the others its own", std::make_unique<Runner>(),
       Component::kFixedUpdatePass | Component::kUpdatePass | Component::kLateUpdatePass},
      {"LateUpdate from a base without the macro", std::make_unique<Camera>(), Component::kLateUpdatePass},
      {"one contact callback", std::make_unique<Sensor>(), Component::kContactPass},
  };
  for (const auto& c : cases) EXPECT_EQ(c.component->FramePasses(), c.passes) << c.name;
}

std::vector<std::string> g_updates;

class Logged : public Component {
  LP_COMPONENT(Logged)
 public:
  std::string id;
  // What this one does to another during its Update.
  Component* disables = nullptr;
  Component* skips = nullptr;  // toggles that one's place in the Update pass
  lp::GameObject* reactivates = nullptr;
  void Update() override {
    g_updates.push_back(id);
    if (disables) disables->SetEnabled(!disables->enabled());
    if (skips) skips->SetPassesSkipped(Component::kUpdatePass, !skips->PassSkipped(Component::kUpdatePass));
    if (reactivates) {
      reactivates->SetActive(false);
      reactivates->SetActive(true);
    }
  }
};

class FramePassTest : public ::testing::Test {
 protected:
  void SetUp() override { g_updates.clear(); }
  Logged* Add(const std::string& id) {
    auto* logged = world.CreateObject(id)->AddComponent<Logged>();
    logged->id = id;
    return logged;
  }
  std::vector<std::string> Frame() {
    g_updates.clear();
    world.Step(0.001f);
    return g_updates;
  }
  lp::World world;
};

TEST_F(FramePassTest, ObjectsWithoutAnUpdateOrSwitchedOffAreNotInTheUpdatePass) {
  for (int i = 0; i < 50; ++i) world.CreateObject("Tile")->AddComponent<Scenery>();
  Logged* a = Add("a");
  Add("b");
  EXPECT_EQ(world.ComponentsInPass(Component::kUpdatePass), 2u);
  EXPECT_EQ(world.ComponentsInPass(Component::kLateUpdatePass), 0u);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(world.ComponentsInPass(Component::kUpdatePass), 1u);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b"}));
  a->gameObject()->SetActive(true);
  world.Destroy(world.Find("b"));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"})) << "destruction waits for the end of the frame";
  EXPECT_EQ(world.ComponentsInPass(Component::kUpdatePass), 1u);
}

TEST_F(FramePassTest, AnObjectCountsTheComponentsThatHearContacts) {
  lp::GameObject* g = world.CreateObject("Ground");
  for (int i = 0; i < 3; ++i) g->AddComponent<Scenery>();
  Sensor* first = g->AddComponent<Sensor>();
  g->AddComponent<Sensor>();
  EXPECT_EQ(g->contactListeners(), 2);
  world.Destroy(first);
  Frame();
  EXPECT_EQ(g->contactListeners(), 1);
}

TEST_F(FramePassTest, ComponentsComingBackKeepTheirPlaceInCreationOrder) {
  Logged* a = Add("a");
  Logged* b = Add("b");
  Logged* c = Add("c");
  Frame();
  b->gameObject()->SetActive(false);
  a->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));

  // Changes made during the pass: a later component switched off is skipped, one
  // switched back on is visited; the one visited may leave and come back.
  a->disables = c;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
  a->disables = nullptr;
  b->disables = a;  // an earlier one leaving must not make the pass skip a later one
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b", "c"}));
  b->disables = nullptr;
  b->reactivates = b->gameObject();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
  c->reactivates = a->gameObject();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"})) << "an earlier one coming back waits for the next frame";
}

TEST_F(FramePassTest, AComponentSkippingAPassIsNotVisitedAndComesBackInItsPlace) {
  Logged* a = Add("a");
  Logged* b = Add("b");
  Add("c");
  b->SetPassesSkipped(Component::kUpdatePass, true);
  EXPECT_EQ(world.ComponentsInPass(Component::kUpdatePass), 2u);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"}));
  // Switched off and on while skipping, it stays out; the skip outlives the switch.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"}));
  b->SetPassesSkipped(Component::kUpdatePass, false);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
  // Skipping a pass the class has no hook for, or skipping twice, changes nothing.
  b->SetPassesSkipped(Component::kLateUpdatePass, true);
  a->SetPassesSkipped(Component::kUpdatePass, false);
  EXPECT_EQ(world.ComponentsInPass(Component::kUpdatePass), 3u);
  // Toggled from inside the pass: a later one leaves at once, comes back the next frame.
  a->skips = b;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
  // A component disabled while skipping stays out when enabled again only while it skips.
  a->skips = nullptr;
  b->SetPassesSkipped(Component::kUpdatePass, true);
  b->SetEnabled(false);
  b->SetPassesSkipped(Component::kUpdatePass, false);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"})) << "disabled";
  b->SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
