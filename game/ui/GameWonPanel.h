#pragma once
// The won panel. When it has faded in, its animation shows the stars of the win one by
// one; each star shown pays one gem, so the gem label counts up star by star, and the
// panel's buttons come after the last star.
#include "platform/core/Component.h"

namespace lp {
class Animator;
class Text;
}  // namespace lp

namespace leapling {

class GameManager;
class GameSoundManager;
class LevelManager;

class GameWonPanel : public lp::Component {
  LP_COMPONENT(GameWonPanel)

 public:
  LevelManager* levelManager = nullptr;          // the scene's
  GameManager* gameManager = nullptr;
  lp::Animator* anim = nullptr;                  // the panel's own: "isStar1".."isStar3", "isButton"
  lp::Text* gemsText = nullptr;                  // setting: gems owned
  GameSoundManager* gameSoundManager = nullptr;  // the scene's

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Animation events: the end of the fade-in, then the end of each star's animation.
  void DisplayStar1();
  void CheckStar2();
  void CheckStar3();
  void ButtonsFadeIn();

 private:
  // Shows star `n` (1..3) and pays its gem.
  void ShowStar(int n);
};

}  // namespace leapling
