#pragma once
// The program's bridge from SDL events to Input::State(). For the program's event loop
// only; game code reads Input and never sees SDL.
#include <SDL.h>

namespace lp {

// Starts SDL's gamepad support (call once after SDL_Init); false when it is missing,
// in which case the keyboard still works.
bool StartGamepads();
// Closes the gamepads (call before SDL_Quit).
void StopGamepads();
// Keyboard keys, gamepad buttons and stick, gamepads coming and going, and focus loss.
// Gamepad: d-pad and left stick move left and right (the d-pad also up and down through
// menus), A jumps (and presses the focused button), X shoots, B, Start or Back is the
// back key.
void FeedSdlEvent(const SDL_Event& event);
// Rumbles every open gamepad; strength in [0, 1], duration in milliseconds. True when
// one did.
bool RumbleGamepads(float strength, unsigned durationMs);

}  // namespace lp
