#pragma once
// An animated icon of the in-play interface (the clock, the coin). Its animation can be
// stopped and restarted by animation events; the game logic leaves it alone.
#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class GameUIIcons : public lp::Component {
  LP_COMPONENT(GameUIIcons)

 public:
  lp::Animator* anim = nullptr;  // setting

  void Reflect(lp::FieldVisitor& v) override;

  void Freeze();    // animation speed 0
  void Unfreeze();  // animation speed 1
};

}  // namespace leapling
