/*
 * Binds one add-on button to the scene objects its purchase touches. Awake finds them and draws
 * the button; after that a press plays the click and goes on to AddOnRules. The rules work
 * directly on this component's public fields, so the pointers must be set before the button is
 * drawn or pressed.
 */
#include "game/ui/AddOnOption.h"

#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "game/SceneLookups.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/AddOnRules.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace leapling {

void AddOnOption::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gameManager", gameManager);
  v.Field("levelManager", levelManager);
  v.Field("player", player);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("otherDialogsManager", otherDialogsManager);
  v.Field("audioSource", audioSource);
  v.Field("buttonNo", buttonNo);
  v.Field("buttonPrice", buttonPrice);
  v.Field("normalSprite", normalSprite);
  v.Field("enabledSprite", enabledSprite);
  v.Required("priceText", priceText);
  v.Required("gemImage", gemImage);
  v.Required("buttonImage", buttonImage);
  v.Field("already", already);
}

void AddOnOption::Awake() {
  lp::World& w = *world();
  audioSource = &SceneLookups::Require(GetComponent<lp::AudioSource>(), *this, "its own AudioSource");
  levelManager = &SceneLookups::Require(w.FindObjectOfType<LevelManager>(), *this, "the LevelManager");
  player = &SceneLookups::Require(w.FindObjectOfType<PlayerController>(), *this, "the hero");
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  // Taken from the objects above and not from the whole scene, so the button has to stay beneath
  // its dialogs manager in the object tree.
  otherDialogsManager = &SceneLookups::Require(GetComponentInParent<OtherDialogsManager>(), *this,
                                               "the OtherDialogsManager above it");
  // Comes after the lookups because drawing asks the level and the hero whether the add-on is in
  // effect.
  UpdateDisplay();
  already = false;
}

void AddOnOption::UpdateDisplay() { AddOnRules::Show(*this); }

void AddOnOption::ButtonPressed() {
  // Played before the purchase is decided, so the click is heard even when the press buys nothing.
  ButtonClick::PlayOwn(*gameManager, *audioSource);
  AddOnRules::Buy(*this);
}

}  // namespace leapling
