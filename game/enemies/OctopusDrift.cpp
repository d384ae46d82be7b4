/*
 * Moves the octopus for one frame, then compares its height with the current top and the bottom to
 * choose the next frame's direction. HeadingTop and MoveSpeed carry the result from one frame to
 * the next.
 */
#include "game/enemies/OctopusDrift.h"

#include "game/enemies/Octopus.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void OctopusDrift::Step() {
  Octopus& o = octopus_;
  if (!o.LevelInPlay() || !o.appeared || o.isDying || o.frozen) return;
  o.rb2D->SetIsKinematic(true);
  if (o.HeadingTop) {
    // Uses the drift left by the previous frame: after sinking, the first rising frame moves at
    // (-1.3, 5) and the next at (-2.2, 5).
    o.rb2D->SetVelocity({o.MoveSpeed, kRiseSpeed});
    o.MoveSpeed = kRiseDrift;
  } else {
    o.rb2D->SetVelocity({o.MoveSpeed, -kSinkSpeed});
    o.MoveSpeed = kSinkDrift;
  }
  float y = o.trans->position().y;
  if (y >= o.highestPosition->transform()->position().y) {
    o.HeadingTop = false;
    o.anim->SetBool("isUp", false);
  } else if (y <= o.lowestPosition->transform()->position().y) {
    o.highestPosition = o.world()->random().Range(0, 2) == 0 ? o.highestpositionA : o.highestpositionB;
    o.HeadingTop = true;
    o.anim->SetBool("isUp", true);
  }
}

}  // namespace leapling
