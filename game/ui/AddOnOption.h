#pragma once
// One button of the add-on panel of a level: it buys, with gems, the big form (2),
// invincibility (3) or a countdown stopped for the rest of the level (4). The first two
// wait until play resumes; the third takes effect at once. A button whose add-on is in
// effect or waiting shows `enabledSprite` and does nothing.
#include "platform/core/Component.h"

namespace lp {
class AudioSource;
class Image;
class Text;
}  // namespace lp

namespace leapling {

class GameManager;
class GameSoundManager;
class LevelManager;
class OtherDialogsManager;
class PlayerController;

class AddOnOption : public lp::Component {
  LP_COMPONENT(AddOnOption)

 public:
  static constexpr int kBigForm = 2;
  static constexpr int kInvincibility = 3;
  static constexpr int kTimeFreeze = 4;

  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;  // the scene's level controller
  PlayerController* player = nullptr;    // the hero
  GameSoundManager* gameSoundManager = nullptr;
  OtherDialogsManager* otherDialogsManager = nullptr;
  lp::AudioSource* audioSource = nullptr;  // its own click
  int buttonNo = kBigForm;  // setting
  int buttonPrice = 10;     // setting, gems
  lp::SpriteRef normalSprite, enabledSprite;
  lp::Text* priceText = nullptr;
  lp::Image* gemImage = nullptr;
  lp::Image* buttonImage = nullptr;
  bool already = false;  // in effect or waiting

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  void UpdateDisplay();
  // The button.
  void ButtonPressed();
};

}  // namespace leapling
