// Physics components made by name and filled through their field lists, as scene
// files and Instantiate do.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"

namespace physics_test {
namespace {

// Builds physics components by type name, fills them by field name and checks that the object and
// an instantiated copy of it both simulate with those values. AddByName looks the class up in the
// registry and attaches a new component to the object. SetField then lets that component list its
// fields and writes through the reference found under the name, so the lookup depends on the
// physics components having been registered.
template <class T>
void SetField(lp::Component* c, const std::string& name, T value) {
  lp::FieldList fields;
  c->Reflect(fields);
  const lp::FieldRef* field = fields.Find(name);
  ASSERT_NE(field, nullptr) << name;
  field->As<T>() = value;
}

lp::Component* AddByName(lp::GameObject* g, const std::string& type) {
  const lp::ComponentClass* cls = lp::ComponentRegistry::Instance().Find(type);
  EXPECT_NE(cls, nullptr) << type;
  return g->AddComponent(cls->Create());
}

TEST_F(PhysicsTest, ComponentsBuiltFromDataAndCopiedByInstantiateSimulate) {
  lp::RegisterPhysicsComponents();
  auto crate = std::make_unique<lp::GameObject>("Crate");
  crate->transform()->SetPosition({0.f, 5.f});
  SetField(AddByName(crate.get(), "Rigidbody2D"), "isKinematic", true);
  lp::Component* box = AddByName(crate.get(), "BoxCollider2D");
  SetField(box, "size", lp::Vector2{2.f, 1.f});
  SetField(box, "offset", lp::Vector2{0.f, 1.f});
  lp::Component* sensor = AddByName(crate.get(), "CircleCollider2D");
  SetField(sensor, "isTrigger", true);
  SetField(sensor, "radius", 3.f);

  lp::GameObject* placed = world.Adopt(std::move(crate));
  lp::GameObject* copy = world.Instantiate(placed, lp::Vector3{10.f, 5.f, 0.f});
  Steps(10);
  for (lp::GameObject* g : {placed, copy}) {
    SCOPED_TRACE(g->transform()->position().x);
    EXPECT_EQ(g->transform()->position().y, 5.f);  // kinematic: no fall
    lp::Vector2 above{g->transform()->position().x + 0.9f, 9.f};
    // The box's top is at 5 + 1 + 0.5 = 6.5, which is 2.5 below the ray's start. The ray passes
    // 0.9 from the centre, inside the half width of 1, and goes through the circle because that is
    // a trigger.
    EXPECT_NEAR(lp::Physics2D::Raycast(above, {0.f, -1.f}, 10.f).distance, 2.5f, 1e-5f);
  }
}

}  // namespace
}  // namespace physics_test
