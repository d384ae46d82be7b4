/*
 * Decides in each frame whether the back key goes to an open dialog or to the exit dialog.
 */
#include "game/ui/MainMenuBackKey.h"

#include "game/ui/DialogBackKey.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/input/Input.h"

namespace leapling {

void MainMenuBackKey::Handle(MainMenuManager& menu) {
  const lp::Key back = lp::KeyFor(lp::Action::Back);
  if (!lp::Input::GetKey(back)) return;
  OtherDialogsManager& dialogs = *menu.otherDialogsManager;
  if (lp::Input::GetKeyDown(back) && dialogs.CloseTopDialog()) return;
  // Still needed after the line above: on a key held from earlier GetKeyDown is false, so
  // CloseTopDialog was not even asked.
  if (DialogBackKey::AnyOpen(dialogs)) return;
  if (menu.state == MainMenuManager::kDialogShown)
    menu.ToFadeOutExitDialog();
  else if (menu.state == MainMenuManager::kReady)
    menu.ToFadeInExitDialog();
}

}  // namespace leapling
