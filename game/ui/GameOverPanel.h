#pragma once
// The game-over panel with its reborn offer. While it fades in it brings the gem counter
// (from then on the gems panel may open over it); declining the reborn turns it to its
// restart-or-leave view; the end of its fade-out (after a reborn is bought) switches it off.
#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class LevelManager;
class OtherDialogsManager;

class GameOverPanel : public lp::Component {
  LP_COMPONENT(GameOverPanel)

 public:
  LevelManager* levelManager = nullptr;
  lp::Animator* anim = nullptr;            // the panel's own
  OtherDialogsManager* otherDM = nullptr;  // the scene's dialogs

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Animation events.
  void ShowGemsIndicator();
  void HideGemsIndicator();
  void FadeOutComplete();
  // The decline button.
  void NotReborn();
};

}  // namespace leapling
