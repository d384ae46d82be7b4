/*
 * Loads the octopus's own settings on top of the base enemy's and brings it back from a freeze.
 */
#include "game/enemies/Octopus.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void Octopus::Reflect(lp::FieldVisitor& v) {
  Monster::Reflect(v);
  v.Field("HeadingTop", HeadingTop);
  v.Required("highestPosition", highestPosition);
  v.Required("highestpositionA", highestpositionA);
  v.Required("highestpositionB", highestpositionB);
  v.Required("lowestPosition", lowestPosition);
}

void Octopus::Unfreeze() {
  if (!appeared || !LevelInPlay()) return;
  anim->SetSpeed(1);
  SetFrozen(false);
  if (isDying) {
    rb2D->SetIsKinematic(false);
    // Leaves before the layer change, so a dying octopus is not put back on the layer of live
    // ones.
    return;
  }
  gameObject()->SetLayer(kFlyingLayer);
}

}  // namespace leapling
