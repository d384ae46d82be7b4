/*
 * Adapts the base enemy to a patrol that moves the transform instead of the body's velocity.
 */
#include "game/enemies/LoopingMonster.h"

#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void LoopingMonster::Reflect(lp::FieldVisitor& v) {
  Monster::Reflect(v);
  v.Required("Position1", Position1);
  v.Required("Position2", Position2);
  v.Field("targetPosition", targetPosition);
}

void LoopingMonster::StompedByPlayer(lp::Collider2D* /*collider*/) {
  player->playerVelocity.y = PlayerBounceForce;
  // The qualified call runs the base knock-off even if a kind overrides GotHit.
  Monster::GotHit();
}

void LoopingMonster::Unfreeze() {
  if (!appeared || !LevelInPlay()) return;
  anim->SetSpeed(1);
  SetFrozen(false);
  if (isDying) {
    rb2D->SetIsKinematic(false);
    rb2D->SetVelocity(velocityBeforeFreeze);
    return;
  }
  // velocityBeforeFreeze is not restored here: the patrol moves the enemy object, and a moving
  // body would carry it off its line.
  rb2D->SetIsKinematic(true);
  gameObject()->SetLayer(kFlyingLayer);
}

}  // namespace leapling
