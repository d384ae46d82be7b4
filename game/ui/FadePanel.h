#pragma once
// The full-screen fade panel of a level. It is active when the level starts and uncovers
// the screen; when the level controller sets its animator's "isFadeIn" it covers the
// screen, and the end of that tells the controller to load the pending scene.
#include "platform/core/Component.h"

namespace leapling {

class LevelManager;

class FadePanel : public lp::Component {
  LP_COMPONENT(FadePanel)

 public:
  LevelManager* levelManager = nullptr;  // the scene's level controller, found on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Animation event at the end of the uncover animation: switches the panel off.
  void FadeOutComplete();
  // Animation event at the end of the cover animation: the screen is covered.
  void FadeInComplete();
};

}  // namespace leapling
