/*
 * On a contact with the tagged shredder it deactivates the object one level up, so a small child
 * collider can retire the whole object.
 */
#include "game/world/ParentShredder.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void ParentShredder::OnTriggerEnter2D(lp::Collider2D* other) {
  if (!other->gameObject()->CompareTag("Left_Shredder")) return;
  lp::GameObject* owner = gameObject()->parent();
  assert(owner && "a ParentShredder sits on a child of the object it switches off");
  owner->SetActive(false);
}

}  // namespace leapling
