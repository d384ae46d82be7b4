/*
 * Drives the main menu with a small state machine that animation events move forward and the back
 * key reads in each frame. The intro's event PlayMenuTheme takes `state` from kIntro to kReady;
 * the exit dialog then runs through fading in, shown and fading out, back to kReady. The start of
 * a fade sets the state directly, while its end is reported by a Finished method. Leaving for the
 * level selection also waits for an event, after the fade-out that PlayButtonPressed starts.
 */
#include "game/ui/MainMenuManager.h"

#include "game/SceneLookups.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameLinks.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/MainMenuBackKey.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/ui/SoundToggle.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"

namespace leapling {

namespace {
const char* const kLevelSelectionScene = "0B";
constexpr int kMenuTheme = 0;
}  // namespace

void MainMenuManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gameManager", gameManager);
  v.Field("gameMusicManager", gameMusicManager);
  v.Field("gameSoundManager", gameSoundManager);
  v.Required("soundButton", soundButton);
  v.Field("adManager", adManager);
  v.Field("anim", anim);
  v.Field("state", state);
  v.Field("soundOnSprite", soundOnSprite);
  v.Field("soundOffSprite", soundOffSprite);
  v.Required("otherDialogsManager", otherDialogsManager);
}

void MainMenuManager::Awake() {
  lp::World& w = *world();
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameMusicManager = &SceneLookups::Require(SceneLookups::Music(w), *this, "the GameMusicManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  adManager = &SceneLookups::Require(SceneLookups::Ads(w), *this, "the AdManager");
  anim = &SceneLookups::Require(GetComponent<lp::Animator>(), *this, "its own Animator");
}

void MainMenuManager::Start() {
  state = kIntro;
  // Brings the players and the button picture in line with the stored setting; it needs the
  // managers that Awake found.
  SetSound();
}

void MainMenuManager::Update() { MainMenuBackKey::Handle(*this); }

void MainMenuManager::PlayMenuTheme() {
  if (gameMusicManager->state != GameMusicManager::kMenuThemePlaying) {
    gameMusicManager->Stop();
    gameMusicManager->Play(kMenuTheme);
    gameMusicManager->state = GameMusicManager::kMenuThemePlaying;
  }
  // Outside the condition, so the menu also becomes ready when the theme was already playing;
  // otherwise the back key would stay without effect after a return from the level selection.
  state = kReady;
}

void MainMenuManager::SetSound() {
  SoundToggle::Apply(gameManager->IsSoundEnabled, *gameSoundManager, *gameMusicManager, *soundButton, soundOnSprite,
                     soundOffSprite);
}

void MainMenuManager::TurnSound() {
  gameManager->TurnSound();
  SetSound();
  // Comes after SetSound, which has unmuted the player by now. When the sound was just switched
  // off, no click is asked for.
  if (gameManager->IsSoundEnabled) gameSoundManager->Play("buttonClicked");
}

void MainMenuManager::PlayButtonPressed() {
  Click();
  anim->Play("MainMenu_FadeOut");
}

void MainMenuManager::LoadLevelSelectionScene() { world()->LoadScene(kLevelSelectionScene); }

void MainMenuManager::OpenLink(const std::string& linkName) {
  Click();
  GameLinks::Open(linkName);
}

void MainMenuManager::OpenLinkRates(const std::string& linkName) {
  Click();
  GameLinks::Open(linkName);
  // Both calls follow at once on opening the link; nothing here waits to learn whether the player
  // really rated.
  gameManager->PlayerRates();
  gameManager->PlayerRatesAgain();
}

void MainMenuManager::ToFadeInExitDialog() {
  anim->Play("MainMenu_ExitDialogFadeIn");
  // Set at once, not at the end of the fade: with kReady left in place, a held back key would
  // start the animation again in the next frame.
  state = kDialogFadingIn;
}

void MainMenuManager::FinishedFadeInExitDialog() { state = kDialogShown; }

void MainMenuManager::ToFadeOutExitDialog() {
  Click();
  anim->Play("MainMenu_ExitDialogFadeOut");
  // Matches neither state that the back key acts on, so the fade runs to its end undisturbed.
  state = kDialogFadingOut;
}

void MainMenuManager::FinishedFadeOutExitDialog() { state = kReady; }

void MainMenuManager::YesPressed() {
  // Not behind the sound setting: a muted player stays silent anyway.
  gameSoundManager->Play("buttonClicked");
  lp::Device::Quit();
}

void MainMenuManager::ViewAdPressed() {
  Click();
  adManager->ShowRewardedVideo();
}

void MainMenuManager::Click() { ButtonClick::Play(*gameManager, *gameSoundManager); }

}  // namespace leapling
