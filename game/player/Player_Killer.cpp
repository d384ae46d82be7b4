#include "game/player/Player_Killer.h"

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void Player_Killer::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("player", player);
}

// The map loader lets no level load without its one hero.
void Player_Killer::Start() { player = world()->FindObjectOfType<PlayerController>(); }

void Player_Killer::OnTriggerEnter2D(lp::Collider2D* other) {
  if (other->gameObject()->CompareTag("Player") && !player->isDying) player->Starts_Dying();
}

}  // namespace leapling
