/*
 * Searches the touched object for a monster and lets it disable itself. `monster` is overwritten
 * at each contact, so it becomes null after touching anything else.
 */
#include "game/world/bottomShredder.h"

#include "game/enemies/Monster.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void bottomShredder::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("monster", monster);
}

void bottomShredder::OnTriggerEnter2D(lp::Collider2D* other) {
  monster = other->gameObject()->GetComponentInChildren<Monster>();
  if (monster) monster->Disable();
}

}  // namespace leapling
