#pragma once
// The pause panel. The level controller activates it and sets its animator's "isFadeIn"
// when the level pauses, and clears "isFadeIn" when play is to resume; the panel's
// animations report back when it has faded in and when it has faded out.
#include "platform/core/Component.h"

namespace leapling {

class LevelManager;

class PausedPanel : public lp::Component {
  LP_COMPONENT(PausedPanel)

 public:
  LevelManager* levelMan = nullptr;  // the scene's level controller, found on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Animation event at the end of the fade-in: from now on the back key acts.
  void SetPausedCompleted();
  // Animation event at the end of the fade-out: switches the panel off.
  void FadeOoutComplete();
};

}  // namespace leapling
