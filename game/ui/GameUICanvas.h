#pragma once
// The in-play interface (time, score and coin labels, the on-screen buttons). The end of
// its fade-in animation starts or resumes play; the first-level tutorial, which lives on
// it, ends with its button, the jump key (or the pad's A) or Enter.
#include "platform/core/Component.h"

namespace leapling {

class LevelManager;

class GameUICanvas : public lp::Component {
  LP_COMPONENT(GameUICanvas)

 public:
  LevelManager* levelManager = nullptr;  // the scene's level controller, found on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

  // Animation event at the end of the fade-in: after the ready phase, a pause or the
  // camera slide of a reborn.
  void ResumeGame();
  // The tutorial's close button.
  void TutorialButtonClicked();
};

}  // namespace leapling
