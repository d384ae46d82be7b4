#pragma once
// A trigger zone that kills the hero at once, in any form: pits, the bottom of the
// level. Where such zones lie is level data (the prefab "Player_Killer" in a map).
#include "platform/core/Component.h"

namespace leapling {

class PlayerController;

class Player_Killer : public lp::Component {
  LP_COMPONENT(Player_Killer)

 public:
  PlayerController* player = nullptr;  // the hero, found before the first frame

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override;
  // A contact with the object tagged "Player" starts the hero's death, once.
  void OnTriggerEnter2D(lp::Collider2D* other) override;
};

}  // namespace leapling
