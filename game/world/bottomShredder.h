#pragma once
// The area below a level that catches what falls out of it (tagged "Bottom_Shredder"):
// every monster it touches is switched off, whatever the other object's tag. Its prefab
// carries a Player_Killer too, so that a hero who falls out of the level dies there.
#include "platform/core/Component.h"

namespace leapling {

class Monster;

class bottomShredder : public lp::Component {
  LP_COMPONENT(bottomShredder)

 public:
  Monster* monster = nullptr;  // found at the last contact, or none

  void Reflect(lp::FieldVisitor& v) override;
  // Looks for a monster on the other collider's object or below it.
  void OnTriggerEnter2D(lp::Collider2D* other) override;
};

}  // namespace leapling
