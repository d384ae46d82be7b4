#pragma once
// A child collider that switches off the object it belongs to (its parent) when the left
// shredder ("Left_Shredder") touches it.
#include "platform/core/Component.h"

namespace leapling {

class ParentShredder : public lp::Component {
  LP_COMPONENT(ParentShredder)

 public:
  void OnTriggerEnter2D(lp::Collider2D* other) override;
};

}  // namespace leapling
