#pragma once
// An octopus that sinks and rises, drifting left all the while. It sinks at 1.5 units/s
// (drifting at 1.3) to `lowestPosition`, then rises at 5 (drifting at 2.2) to one of its
// two tops, `highestpositionA` or `highestpositionB`, chosen at random with even chances
// at each bottom; the first rise goes to `highestPosition`. Its own MoveSpeed is the
// drift of its first moving frame only. Its body moves, kinematic, by its velocity. A
// stomp flattens it where it is, and it stays there, harmless, until a shredder removes
// it. Alive and in play it is on layer 20. Animation bool: "isUp" (rising).
#include "game/enemies/Monster.h"
#include "game/enemies/OctopusDrift.h"

namespace leapling {

class Octopus : public Monster {
  LP_COMPONENT(Octopus)

 public:
  bool HeadingTop = false;
  // Per-object settings: markers.
  lp::GameObject* highestPosition = nullptr;  // the top of the first rise, then of the current one
  lp::GameObject* highestpositionA = nullptr;
  lp::GameObject* highestpositionB = nullptr;
  lp::GameObject* lowestPosition = nullptr;

  Octopus() { turnsAtWalls_ = false; }

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override { HeadingTop = false; }
  void Update() override { drift_.Step(); }
  // In play again on layer 20; a dying one is let go (its velocity is not restored).
  void Unfreeze() override;

 private:
  OctopusDrift drift_{*this};
};

}  // namespace leapling
