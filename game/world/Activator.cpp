/*
 * Keeps the activation area's box collider and its flag in step: Pause turns both off and unPause
 * turns both on. Awake must have found the collider first, since neither checks the pointer.
 */
#include "game/world/Activator.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

void Activator::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("boxCol", boxCol);
  v.Field("isActive", isActive);
}

void Activator::Awake() {
  boxCol = GetComponent<lp::BoxCollider2D>();
  assert(boxCol && "the activation area has a box collider");
  isActive = true;
}

void Activator::Pause() {
  boxCol->SetEnabled(false);
  isActive = false;
}

void Activator::unPause() {
  boxCol->SetEnabled(true);
  isActive = true;
}

}  // namespace leapling
