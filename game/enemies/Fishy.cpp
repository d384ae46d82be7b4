/*
 * Holds the body's horizontal speed at MoveSpeed and makes it kinematic again after the shared
 * unfreeze has released it.
 */
#include "game/enemies/Fishy.h"

#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void Fishy::Update() {
  if (!LevelInPlay() || !appeared || isDying || frozen) return;
  lp::Vector2 v = rb2D->velocity();
  if (v.x != MoveSpeed) rb2D->SetVelocity({MoveSpeed, v.y});
  rb2D->SetIsKinematic(true);
}

}  // namespace leapling
