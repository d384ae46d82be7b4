/*
 * Prepares a level button when its scene wakes and turns a press into a request for its level.
 * Awake collects the button's parts, works out from the level number, the unlocked count and the
 * installed scenes which kind of button it is, and lets LevelButtonLook dress it. A press does not
 * load anything itself: it hands the scene name to the LevelSelectionManager, which loads it when
 * its closing animation ends.
 */
#include "game/ui/Level_Button.h"

#include <string>

#include "game/SceneLookups.h"
#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/LevelButtonLook.h"
#include "game/ui/LevelSelectionManager.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

void Level_Button::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gameManager", gameManager);
  v.Field("levelSelectionManager", levelSelectionManager);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("star_object", star_object);
  v.Field("myButton", myButton);
  v.Field("star_image", star_image);
  v.Field("button_image", button_image);
  v.Field("star_0", star_0);
  v.Field("star_1", star_1);
  v.Field("star_2", star_2);
  v.Field("star_3", star_3);
  v.Field("locked", locked);
  v.Field("locked_snow", locked_snow);
  v.Field("locked_v", locked_v);
  v.Field("comingSoon", comingSoon);
  v.Required("numberText", numberText);
  v.Field("level_no", level_no);
  v.Field("unlocked", unlocked);
}

void Level_Button::Awake() {
  lp::World& w = *world();
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  levelSelectionManager =
      &SceneLookups::Require(w.FindObjectOfType<LevelSelectionManager>(), *this, "the LevelSelectionManager");
  // Has to come before the next lookup, which reads the Image from this child.
  star_object = &SceneLookups::Require(gameObject()->FindChild("Star"), *this, "the child \"Star\"");
  star_image = &SceneLookups::Require(star_object->GetComponent<lp::Image>(), *this, "the Image of \"Star\"");
  button_image = &SceneLookups::Require(GetComponent<lp::Image>(), *this, "its own Image");
  myButton = &SceneLookups::Require(GetComponent<lp::Button>(), *this, "its own Button");
  numberText->text = std::to_string(level_no);

  // A level's scene is named by its plain number, so level 7 looks for "7". Index 0 is a valid
  // scene; only a negative one means not installed.
  bool installed = w.BuildIndexOf(std::to_string(level_no)) >= 0;
  // Comes last because Apply receives the whole button, whose image, star and button pointers are
  // filled in above.
  LevelButtonLook::Apply(*this, LevelButtonLook::KindFor(level_no, gameManager->levelsUnlocked, installed),
                         gameManager->GetStarsLevel(level_no));
}

void Level_Button::ButtonPressed() {
  ButtonClick::Play(*gameManager, *gameSoundManager);
  // Stored before the call below, as LoadLevel reads it later, when the closing animation ends.
  levelSelectionManager->levelToLoad = std::to_string(level_no);
  levelSelectionManager->LoadLevelPressed();
}

}  // namespace leapling
