#pragma once
// The base of every enemy. An enemy is a body object (rigid body, solid collider) with an
// enemy object as its child; this component sits on the enemy object. Kinds override the
// virtual operations; the level controller's sweeps call Freeze and Unfreeze on every
// active Monster whenever the level stops or restarts (ready phase, pause, the hero's form
// changes, the end of a level).
#include "platform/core/Component.h"

namespace lp {
class Collider2D;
}

namespace leapling {

class Monster : public lp::Component {
  LP_COMPONENT(Monster)

 public:
  // Reached by the activation area (or in view when play first starts); never reset.
  bool appeared = false;

  void Reflect(lp::FieldVisitor& v) override;

  // Every operation below does nothing in the base class; kinds give the behaviour.
  virtual void Initialization() {}
  virtual void DetectSideCollide() {}
  // Knocked off by a fireball, a sliding shell, a kill box or an invincible hero.
  virtual void GotHit() {}
  // The hero landed on the enemy from above; `stomper` is the hero's collider.
  virtual void StompedByPlayer(lp::Collider2D* /*stomper*/) {}
  // Stops all motion and animation; safe to call on an already frozen enemy.
  virtual void Freeze() {}
  // Restarts an enemy that has appeared, while the level is in play.
  virtual void Unfreeze() {}

  // Switches the enemy off: its own object and its body (the parent), as the bottom
  // shredder does to what falls out of the level.
  void Disable();
};

}  // namespace leapling
