#pragma once
// The body of a block (breakable block or reward box): the solid box the hero stands on
// and bumps his head against, with the sprite and the animator whose bump and shatter
// animations call back here. A block is three objects: the holder (switched off when the
// block is gone), this body, and the bump trigger below the body (BreakableBlock or
// RewardBox). Animation parameter: bool "isJump" (the bump).
#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class KnockableBlock : public lp::Component {
  LP_COMPONENT(KnockableBlock)

 public:
  lp::Animator* anim = nullptr;  // the body's own, taken on creation

  void Awake() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;

  // The end of the bump animation: "isJump" false.
  void SetIsJumpBool();
  // The end of the shatter animation, and the left shredder: switches the holder off.
  void DestroyIt();
};

}  // namespace leapling
