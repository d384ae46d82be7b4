#pragma once
// A fish that swims straight on at MoveSpeed (signed), never turning: its body moves,
// kinematic, by its velocity. A stomp flattens it where it is, and it stays there,
// harmless, until a shredder removes it. Alive and in play it is on layer 20.
#include "game/enemies/Monster.h"

namespace leapling {

class Fishy : public Monster {
  LP_COMPONENT(Fishy)

 public:
  Fishy() { turnsAtWalls_ = false; }

  void Update() override;
  // The base Unfreeze, on layer 20.
  void Unfreeze() override { UnfreezeOnLayer(kFlyingLayer); }
};

}  // namespace leapling
