/*
 * Passes presses on a level's panels to the ad manager, the dialogs and the link opener, with the
 * managers reached through the level's pointers. Those pointers must be set before a press
 * arrives.
 */
#include "game/level/PanelButtons.h"

#include "game/level/LevelManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameLinks.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/core/GameObject.h"

namespace leapling {

void PanelButtons::OpenLink(const std::string& linkName) {
  level_.PlayClick();
  GameLinks::Open(linkName);
}

void PanelButtons::ViewAdPressed() {
  level_.PlayClick();
  level_.adManager->ShowRewardedVideo();
}

void PanelButtons::ViewAdPressedReborn() {
  level_.PlayClick();
  level_.adManager->ShowRewardedVideoReborn();
}

// The dialogs' object is activated and its contents refreshed before the fade-in, so the panel
// doesn't appear with old values.
void PanelButtons::OpenAddOnPanel() {
  level_.otherDialogManagerObject->SetActive(true);
  level_.otherDialogsManager->UpdateAddOnDisplay();
  level_.otherDialogsManager->AddOnPanelFadeIn();
}

void PanelButtons::AddOnWithPause() {
  OpenAddOnPanel();
  level_.PauseGame();
}

void PanelButtons::AddOnWithoutPause() {
  level_.PlayClick();
  OpenAddOnPanel();
}

void PanelButtons::SkinButtonPressed() {
  level_.PlayClick();
  level_.otherDialogsManager->SkinsPanelFadeIn();
}

}  // namespace leapling
