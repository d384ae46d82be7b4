/*
 * Keeps a target object off until the activation area arrives, or releases it at once if
 * isActiveAtStart is set. Both routes end in HandOverTarget.
 */
#include "game/world/ObjectActivationTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void ObjectActivationTrigger::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isActiveAtStart", isActiveAtStart);
  v.Required("targetObject", targetObject);
}

void ObjectActivationTrigger::HandOverTarget() {
  // The target moves up to the trigger's parent before the trigger goes off; a target still below
  // the trigger would go off with it.
  targetObject->SetParent(gameObject()->parent(), true);
  gameObject()->SetActive(false);
}

void ObjectActivationTrigger::Start() {
  if (isActiveAtStart) HandOverTarget();
  else targetObject->SetActive(false);
}

void ObjectActivationTrigger::OnTriggerEnter2D(lp::Collider2D* other) {
  if (!other->gameObject()->CompareTag("Activator")) return;
  targetObject->SetActive(true);
  HandOverTarget();
}

}  // namespace leapling
