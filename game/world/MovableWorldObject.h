#pragma once
// The base of every world object that the level freezes with everything else: blocks,
// power-ups, platforms, hazards, cannons and their shells, fireballs. The level
// controller's sweeps call Freeze and Unfreeze on every active one.
#include "platform/core/Component.h"

namespace leapling {

class MovableWorldObject : public lp::Component {
  LP_COMPONENT(MovableWorldObject)

 public:
  void Reflect(lp::FieldVisitor& v) override;

  // Every operation does nothing in the base class; kinds give the behaviour.
  // Stops the object's motion, timers and animation.
  virtual void Freeze() {}
  // Restarts a frozen object; must leave an object that is already running as it is.
  virtual void Unfreeze() {}
  // Hit by a fireball (objects tagged "MovingObstacle_Killed_By_Ball_Swipe").
  virtual void GotHit() {}
};

}  // namespace leapling
