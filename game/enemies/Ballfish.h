#pragma once
// A round fish that swims forward (MoveSpeed, signed) on a wave: each frame in play it
// moves its enemy object by MoveSpeed x the frame time across and by
// magnitude x sin(cumulativeTime x frequency) up, a step per frame (so the wave's height
// follows the frame rate: `magnitude` is the rise of one frame at the crest). Its time
// runs only while it swims. Its body only holds it and stays where it was placed. A
// stomp flattens it where it is, and it stays there, harmless, until a shredder removes
// it. In play it is on layer 12, as the walkers are.
#include "game/enemies/Monster.h"

namespace leapling {

class Ballfish : public Monster {
  LP_COMPONENT(Ballfish)

 public:
  float frequency = 0;  // per-object setting: radians per second
  float magnitude = 0;  // per-object setting: units per frame at the crest
  lp::Vector3 temp;
  float cumulativeTime = 0;  // s spent swimming

  Ballfish() { turnsAtWalls_ = false; }

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
};

}  // namespace leapling
