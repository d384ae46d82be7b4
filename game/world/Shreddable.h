#pragma once
// Switches its own object off when the left shredder ("Left_Shredder", 2.5 units behind
// the view's left edge) touches it: what the view has left behind costs nothing more.
#include "platform/core/Component.h"

namespace leapling {

class Shreddable : public lp::Component {
  LP_COMPONENT(Shreddable)

 public:
  void OnTriggerEnter2D(lp::Collider2D* other) override;
};

}  // namespace leapling
