#pragma once
// The back key in the main menu. While it is held it opens the exit dialog when the menu
// is ready and closes it when it is shown (held, not freshly pressed: a key still held
// when the dialog has faded in closes it again); during the intro and the fades it does
// nothing. A dialog of the scene that is open (the gems-unlocked panel after a video)
// comes first: a fresh press closes it, and while one is open the exit dialog waits.
namespace leapling {

class MainMenuManager;

class MainMenuBackKey {
 public:
  static void Handle(MainMenuManager& menu);
};

}  // namespace leapling
