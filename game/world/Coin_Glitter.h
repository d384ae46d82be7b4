#pragma once
// The sparkle where a floating coin was taken: each coin keeps its own copy, switched off
// until the coin is taken; its animation plays once and ends by calling DestroyIt.
#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
}

namespace leapling {

class Coin_Glitter : public MovableWorldObject {
  LP_COMPONENT(Coin_Glitter)

 public:
  lp::Animator* anim = nullptr;  // its own, taken on creation

  void Awake() override;
  // The end of the sparkle: switches its object off.
  void DestroyIt();
  void Freeze() override;
  void Unfreeze() override;
};

}  // namespace leapling
