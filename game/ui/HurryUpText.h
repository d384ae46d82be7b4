#pragma once
// The hurry-up sign. The level controller activates it and plays its "hurryup_flash"
// state once, when less than 50 seconds are left; the end of the flashing switches it off.
#include "platform/core/Component.h"

namespace leapling {

class LevelManager;

class HurryUpText : public lp::Component {
  LP_COMPONENT(HurryUpText)

 public:
  LevelManager* levelMan = nullptr;  // the scene's level controller, found before the first frame

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override;

  // Animation event at the end of "hurryup_flash".
  void StopFlashing();
};

}  // namespace leapling
