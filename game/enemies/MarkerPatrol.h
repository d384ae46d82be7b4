#pragma once
// The shuttle of the patrolling kinds, each frame in play: an enemy that has appeared
// and is neither dying nor frozen moves its enemy object straight toward its target
// marker by at most MoveSpeed x the frame time, landing on it when closer (and stays
// kinematic). Then, moved or not, standing on Position1 is an arrival there, and then
// standing on Position2 an arrival there (each turns it to the other marker). One that
// waits for the activation area cannot move, so it looks for its markers only in its
// first frame in play: a level full of waiting shuttles costs no more a frame than an
// empty one.
#include "platform/core/Math.h"

namespace leapling {

class LoopingMonster;

class MarkerPatrol {
 public:
  // Two points closer than this (squared distance, units²) are the same place.
  static constexpr float kSamePlaceSquared = 1e-10f;
  static bool SamePlace(lp::Vector3 a, lp::Vector3 b);

  explicit MarkerPatrol(LoopingMonster& monster) : monster_(monster) {}

  void Step();

 private:
  LoopingMonster& monster_;
  bool checkedWhileWaiting_ = false;
};

}  // namespace leapling
