#pragma once
// A small world for physics tests: objects with boxes or circles on static, kinematic
// or dynamic bodies, and a component that writes every contact callback into a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

enum class BodyKind { Static, Kinematic, Dynamic };

inline const char* Name(BodyKind kind) {
  switch (kind) {
    case BodyKind::Static: return "static";
    case BodyKind::Kinematic: return "kinematic";
    case BodyKind::Dynamic: return "dynamic";
  }
  return "?";
}

// Writes "<own object> <callback> <other collider's object>" for every callback.
class ContactLog : public lp::Component {
  LP_COMPONENT(ContactLog)

 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(lp::Collider2D* other) override { Write("enter", other); }
  void OnTriggerStay2D(lp::Collider2D* other) override { Write("stay", other); }
  void OnTriggerExit2D(lp::Collider2D* other) override { Write("exit", other); }
  void OnCollisionEnter2D(lp::Collider2D* other) override { Write("collision", other); }

 private:
  void Write(const char* what, lp::Collider2D* other) {
    lines->push_back(gameObject()->name + " " + what + " " + other->gameObject()->name);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { lp::PhysicsSettings::Current().Reset(); }
  void TearDown() override { lp::PhysicsSettings::Current().Reset(); }

  // An object with a logging component, at `position` relative to `parent` when given.
  lp::GameObject* Object(const std::string& name, lp::Vector2 position, lp::GameObject* parent = nullptr) {
    lp::GameObject* g = world.CreateObject(name, parent);
    g->transform()->SetLocalPosition(position);
    g->AddComponent<ContactLog>()->lines = &log;
    return g;
  }

  lp::Rigidbody2D* AddBody(lp::GameObject* g, BodyKind kind) {
    if (kind == BodyKind::Static) return nullptr;
    auto* body = g->AddComponent<lp::Rigidbody2D>();
    body->SetIsKinematic(kind == BodyKind::Kinematic);
    body->SetGravityScale(0.f);
    return body;
  }

  lp::BoxCollider2D* AddBox(lp::GameObject* g, lp::Vector2 size, bool trigger = false) {
    auto* box = g->AddComponent<lp::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }

  // A 1x1 box on its own object with the given kind of body and no gravity.
  lp::GameObject* Box(const std::string& name, lp::Vector2 position, BodyKind kind = BodyKind::Static,
                      bool trigger = false) {
    lp::GameObject* g = Object(name, position);
    AddBody(g, kind);
    AddBox(g, {1.f, 1.f}, trigger);
    return g;
  }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) world.Step(lp::Clock::kFixedDeltaTime);
  }

  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  lp::PhysicsWorld& physics() { return world.System<lp::PhysicsWorld>(); }

  lp::World world;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
