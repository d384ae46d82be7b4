#pragma once

namespace leapling {

// Registers the interface component classes of the game (the in-level panels) and the
// methods that animation events and buttons may call on them. Safe to call more than once.
void RegisterUiComponents();

}  // namespace leapling
