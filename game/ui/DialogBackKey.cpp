/*
 * Walks a table of member pointers, one row per dialog, so the back key needs no branch for each
 * panel. Both methods go by the flags in OtherDialogsManager, and the order of the rows decides
 * which open dialog takes the key.
 */
#include "game/ui/DialogBackKey.h"

#include "game/ui/OtherDialogsManager.h"

namespace leapling {

namespace {
struct Dialog {
  bool OtherDialogsManager::*active;
  bool OtherDialogsManager::*completed;
  void (OtherDialogsManager::*close)();
};
// Topmost first.
constexpr Dialog kDialogs[] = {
    {&OtherDialogsManager::isGemsUnlockedActive, &OtherDialogsManager::isGemsUnlockedCompleted,
     &OtherDialogsManager::YouGotGemsFadeOut},
    {&OtherDialogsManager::isGemsPanelActive, &OtherDialogsManager::isGemsPanelCompleted,
     &OtherDialogsManager::GemsPanelFadeOut},
    {&OtherDialogsManager::isSkinsPanelActive, &OtherDialogsManager::isSkinsPanelCompleted,
     &OtherDialogsManager::SkinsPanelFadeOut},
    {&OtherDialogsManager::isAddOnPanelActive, &OtherDialogsManager::isAddOnPanelCompleted,
     &OtherDialogsManager::AddOnPanelFadeOut},
};
}  // namespace

bool DialogBackKey::CloseTop(OtherDialogsManager& dialogs) {
  for (const Dialog& d : kDialogs) {
    if (!(dialogs.*d.active)) continue;
    if (dialogs.*d.completed) (dialogs.*d.close)();
    // Reported even when nothing was closed: if the gems panel is still fading in over the skins
    // panel, the press must reach neither the skins panel nor the screen behind.
    return true;
  }
  return false;
}

bool DialogBackKey::AnyOpen(const OtherDialogsManager& dialogs) {
  for (const Dialog& d : kDialogs)
    if (dialogs.*d.active) return true;
  return false;
}

}  // namespace leapling
