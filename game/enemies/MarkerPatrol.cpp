/*
 * Moves a shuttle toward its target, then tests both markers, so an arrival is handled in the
 * frame of the step that made it. The handlers change targetPosition, which steers the next step.
 */
#include "game/enemies/MarkerPatrol.h"

#include "game/enemies/LoopingMonster.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

bool MarkerPatrol::SamePlace(lp::Vector3 a, lp::Vector3 b) {
  lp::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < kSamePlaceSquared;
}

void MarkerPatrol::Step() {
  LoopingMonster& m = monster_;
  if (!m.LevelInPlay()) return;
  if (!m.appeared) {
    if (checkedWhileWaiting_) return;
    checkedWhileWaiting_ = true;
  }
  lp::Transform& self = *m.trans;
  if (m.appeared && !m.isDying && !m.frozen) {
    // MoveTowards stops exactly on the target: at MoveSpeed 2 and 0.02 s the step is at most 0.04,
    // so a marker 0.03 away is landed on.
    self.SetPosition(lp::MoveTowards(self.position(), m.targetPosition->transform()->position(),
                                     m.MoveSpeed * lp::Time::deltaTime()));
    m.rb2D->SetIsKinematic(true);
  }
  if (SamePlace(self.position(), m.Position1->transform()->position())) m.ReachedPosition1();
  if (SamePlace(self.position(), m.Position2->transform()->position())) m.ReachedPosition2();
}

}  // namespace leapling
