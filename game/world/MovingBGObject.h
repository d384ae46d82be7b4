#pragma once
// An animated background decoration (swaying seaweed, say): its animation runs from each
// activation and stops while the level is frozen.
#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
}

namespace leapling {

class MovingBGObject : public MovableWorldObject {
  LP_COMPONENT(MovingBGObject)

 public:
  lp::Animator* anim = nullptr;  // its own, taken on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Freeze() override;
  void Unfreeze() override;
};

}  // namespace leapling
