#pragma once
// One button of the level selection. Set up once per visit of the scene: a locked level
// shows its world's lock picture and cannot be pressed; an unlocked one shows its best
// stars and loads its level scene. A level whose scene is not installed yet counts as
// locked; a level beyond the last one (61 to 100), once unlocked, shows that it is
// coming soon and cannot be pressed either.
#include "platform/core/Component.h"

namespace lp {
class Button;
class Image;
class Text;
}  // namespace lp

namespace leapling {

class GameManager;
class GameSoundManager;
class LevelSelectionManager;

class Level_Button : public lp::Component {
  LP_COMPONENT(Level_Button)

 public:
  GameManager* gameManager = nullptr;
  LevelSelectionManager* levelSelectionManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  lp::GameObject* star_object = nullptr;  // the child "Star"
  lp::Button* myButton = nullptr;
  lp::Image* star_image = nullptr;
  lp::Image* button_image = nullptr;
  lp::SpriteRef star_0, star_1, star_2, star_3;  // ratings of 0..3 stars
  lp::SpriteRef locked, locked_snow, locked_v;   // lock pictures, chosen by level number
  lp::SpriteRef comingSoon;                      // a level not made yet
  lp::Text* numberText = nullptr;  // setting: shows level_no on an unlocked button
  int level_no = 1;                // setting
  bool unlocked = false;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  void ButtonPressed();
};

}  // namespace leapling
