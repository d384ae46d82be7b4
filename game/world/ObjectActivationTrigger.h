#pragma once
// Keeps an object switched off until the activation area reaches this small trigger,
// placed in the level in front of it; then switches it on, once, and goes. With
// `isActiveAtStart` the object is left as the scene has it and the trigger goes at once.
// The object is moved to this trigger's parent before the trigger switches itself off,
// so that an object placed below the trigger lives on.
#include "platform/core/Component.h"

namespace leapling {

class ObjectActivationTrigger : public lp::Component {
  LP_COMPONENT(ObjectActivationTrigger)

 public:
  bool isActiveAtStart = false;
  lp::GameObject* targetObject = nullptr;  // the object switched on (level data)

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override;
  // Only the activation area ("Activator") fires it.
  void OnTriggerEnter2D(lp::Collider2D* other) override;

 private:
  void HandOverTarget();
};

}  // namespace leapling
