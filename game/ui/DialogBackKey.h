#pragma once
// What the back key does to the dialogs of a scene: it closes one per press, the topmost
// first (gems-unlocked panel, gems panel, skins panel, add-on panel), and only once that
// dialog's fade-in has ended; a dialog still fading in swallows the key.
namespace leapling {

class OtherDialogsManager;

class DialogBackKey {
 public:
  // False when no dialog is open (the key is free for the screen behind).
  static bool CloseTop(OtherDialogsManager& dialogs);
  static bool AnyOpen(const OtherDialogsManager& dialogs);
};

}  // namespace leapling
