#pragma once

namespace leapling {

// Registers the interface component classes of the game (the in-level panels) and the
// methods that animation events and buttons may call on them. Safe to call more than once.
void RegisterUiComponents();
// The gems, skins and add-on dialogs (part of RegisterUiComponents).
void RegisterDialogComponents();
// The main menu and the level selection (part of RegisterUiComponents).
void RegisterMenuComponents();

}  // namespace leapling
