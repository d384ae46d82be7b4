/*
 * Opens and closes the dialogs of a scene by starting animator states, and tracks each dialog with
 * two flags. A fade-in sets "active" at once and its closing event sets "completed"; a fade-out
 * clears "completed" at once and its event clears "active". A dialog in motion is therefore active
 * but not completed. The gems-unlocked panel is the exception, with both flags set at the start.
 * The gem counter has no flags and comes and goes with the add-on panel, and in menu scenes with
 * the skins panel.
 */
#include "game/ui/OtherDialogsManager.h"

#include "game/audio/GameSoundManager.h"

#include "game/SceneLookups.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/ui/AddOnOption.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/DialogBackKey.h"
#include "game/ui/GemsIndicator.h"
#include "game/ui/GemsUnlockedPanel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace leapling {

void OtherDialogsManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isMenu", isMenu);
  v.Field("anim", anim);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("addOnOptions", addOnOptions);
  v.Field("audioSource", audioSource);
  v.Required("addOnPanel", addOnPanel);
  v.Field("gameManager", gameManager);
  v.Field("adManager", adManager);
  // This and the other Required fields are not looked up in Awake, and the methods below use them
  // without a null check.
  v.Required("gemsIndicator", gemsIndicator);
  v.Required("gemsIndicatorObject", gemsIndicatorObject);
  v.Required("gemsUnlockedPanel", gemsUnlockedPanel);
  v.Field("isSkinsPanelActive", isSkinsPanelActive);
  v.Field("isAddOnPanelActive", isAddOnPanelActive);
  v.Field("isGemsPanelActive", isGemsPanelActive);
  v.Field("isGemsUnlockedActive", isGemsUnlockedActive);
  v.Field("isSkinsPanelCompleted", isSkinsPanelCompleted);
  v.Field("isAddOnPanelCompleted", isAddOnPanelCompleted);
  v.Field("isGemsPanelCompleted", isGemsPanelCompleted);
  v.Field("isGemsUnlockedCompleted", isGemsUnlockedCompleted);
  v.Field("isGameOver", isGameOver);
}

void OtherDialogsManager::Awake() {
  lp::World& w = *world();
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  adManager = &SceneLookups::Require(SceneLookups::Ads(w), *this, "the AdManager");
  audioSource = &SceneLookups::Require(GetComponent<lp::AudioSource>(), *this, "its own AudioSource");
  anim = gameObject()->GetComponents<lp::Animator>();

  isGemsPanelActive = isSkinsPanelActive = isAddOnPanelActive = false;
  isSkinsPanelCompleted = isAddOnPanelCompleted = isGemsPanelCompleted = false;
  isGameOver = false;

  // Switched on so that its buttons wake and set themselves up.
  addOnPanel->SetActive(true);
  addOnOptions = w.FindObjectsOfType<AddOnOption>();
  gemsIndicatorObject->SetActive(false);
}

// Left to Start, because switching the panel off already in Awake would undo the waking of its
// buttons.
void OtherDialogsManager::Start() { addOnPanel->SetActive(false); }

// Offers the state to each animator, as a dialog's states live only in its own one. A name that
// none of them has is passed over without a message.
void OtherDialogsManager::Play(const std::string& stateName) {
  for (lp::Animator* a : anim)
    if (a->HasState(stateName)) a->Play(stateName);
}

// Clicks through this object's own audio player, not through the GameSoundManager as the menus do.
void OtherDialogsManager::Click() { ButtonClick::PlayOwn(*gameManager, *audioSource); }

// ---- The gem counter ----

void OtherDialogsManager::GemsIndicatorFadeIn() {
  // Awake left the object off, so it is switched on before its text is loaded and its animation
  // starts.
  gemsIndicatorObject->SetActive(true);
  CallLoadGemsText();
  Play("OtherDialogs_GemsIndicatorFadeIn");
}

void OtherDialogsManager::GemsIndicatorFadeOut() { Play("OtherDialogs_GemsIndicatorFadeOut"); }

void OtherDialogsManager::CallLoadGemsText() { gemsIndicator->LoadGemsText(gameManager->gemsOwned); }

void OtherDialogsManager::CallUpdateGemsText() {
  // Skipping the update loses nothing: GemsIndicatorFadeIn loads the current number when the
  // counter next appears.
  if (isGemsPanelActive || isAddOnPanelActive || isSkinsPanelActive || isGameOver)
    gemsIndicator->UpdateGemsText(gameManager->gemsOwned);
}

// ---- Skins ----

void OtherDialogsManager::SkinsPanelFadeIn() {
  isSkinsPanelActive = true;
  Play("OtherDialogs_SkinsPanelFadeIn");
  // Only menu scenes bring the counter in with this panel; SkinsPanelFadeOut tests the same
  // setting, so the two stay paired.
  if (isMenu) GemsIndicatorFadeIn();
}

void OtherDialogsManager::SkinsPanelFadeOut() {
  Click();
  // From here on GemsButtonClicked no longer opens the gems panel over this one, though it stays
  // active until its fade-out event.
  isSkinsPanelCompleted = false;
  Play("OtherDialogs_SkinsPanelFadeOut");
  if (isMenu) GemsIndicatorFadeOut();
}

// ---- Gems ----

void OtherDialogsManager::GemsButtonClicked() {
  Click();
  // The flag holds until the fade-out event, so a second press during either fade clicks but does
  // not restart the panel.
  if (isGemsPanelActive) return;
  if (isAddOnPanelCompleted || isSkinsPanelCompleted || isGameOver) GemsPanelFadeIn();
}

void OtherDialogsManager::GemsPanelFadeIn() {
  isGemsPanelActive = true;
  Play("OtherDialogs_GemsPanelFadeIn");
}

void OtherDialogsManager::GemsPanelFadeOut() {
  Click();
  isGemsPanelCompleted = false;
  Play("OtherDialogs_GemsPanelFadeOut");
}

// ---- Add-ons ----

void OtherDialogsManager::AddOnPanelFadeIn() {
  isAddOnPanelActive = true;
  Play("OtherDialogs_AddOnPanelFadeIn");
  gemsIndicatorObject->SetActive(true);
  CallLoadGemsText();
  GemsIndicatorFadeIn();
  // Refreshes the options that Awake collected, so they are up to date each time the panel opens.
  UpdateAddOnDisplay();
}

void OtherDialogsManager::AddOnPanelFadeOut() {
  Click();
  isAddOnPanelCompleted = false;
  Play("OtherDialogs_AddOnPanelFadeOut");
  GemsIndicatorFadeOut();
}

void OtherDialogsManager::UpdateAddOnDisplay() {
  for (AddOnOption* option : addOnOptions) option->UpdateDisplay();
}

// ---- Videos and the gems they pay ----

void OtherDialogsManager::ViewAdPressed() {
  Click();
  adManager->ShowRewardedVideo();
}

void OtherDialogsManager::YouGotGemsFadeIn(int gemsCount) {
  // Shows `gemsOwned` as it stands, so the gems have to be credited before this call. The
  // gems-unlocked panel alone does not count as showing the counter; another dialog or the
  // game-over flag must.
  CallUpdateGemsText();
  // Set here and not by an event, so this panel counts as completed while it is still fading in.
  isGemsUnlockedCompleted = true;
  isGemsUnlockedActive = true;
  Play("OtherDialogs_GemsUnlockedFadeIn");
  gemsUnlockedPanel->Display(gemsCount);
}

void OtherDialogsManager::YouGotGemsFadeOut() {
  Click();
  Play("OtherDialogs_GemsUnlockedFadeOut");
  isGemsUnlockedCompleted = false;
}

bool OtherDialogsManager::CloseTopDialog() { return DialogBackKey::CloseTop(*this); }

}  // namespace leapling
