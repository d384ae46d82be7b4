#pragma once
// The activation area, a trigger travelling 0.7 units beyond the view's right edge (the
// main camera's child "Activator", tagged "Activator"): what it reaches wakes up
// (activation triggers switch their object on, enemies start). While the level is frozen
// its collider is off, so that nothing wakes.
#include "platform/core/Component.h"

namespace lp {
class BoxCollider2D;
}

namespace leapling {

class Activator : public lp::Component {
  LP_COMPONENT(Activator)

 public:
  lp::BoxCollider2D* boxCol = nullptr;  // its own, taken on creation
  bool isActive = true;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  // Collider off; isActive false.
  void Pause();
  // Collider on; isActive true.
  void unPause();
};

}  // namespace leapling
