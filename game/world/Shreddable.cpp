/*
 * Filters trigger contacts by tag and deactivates the very object that carries the component.
 */
#include "game/world/Shreddable.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void Shreddable::OnTriggerEnter2D(lp::Collider2D* other) {
  if (other->gameObject()->CompareTag("Left_Shredder")) gameObject()->SetActive(false);
}

}  // namespace leapling
