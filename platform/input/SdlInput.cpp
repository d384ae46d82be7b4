/*
 * Passes SDL events and rumble requests to one translator shared by the whole program.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/SdlInputTranslator.h"

namespace lp {

namespace {
// Built on first use, when it binds to the input state current at that moment; later calls keep
// that same state.
SdlInputTranslator& Translator() {
  static SdlInputTranslator translator(Input::State());
  return translator;
}
}  // namespace

bool StartGamepads() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

void StopGamepads() {
  // The pads are closed while their subsystem is still running.
  Translator().CloseGamepads();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void FeedSdlEvent(const SDL_Event& event) { Translator().Feed(event); }

bool RumbleGamepads(float strength, unsigned durationMs) { return Translator().Rumble(strength, durationMs); }

}  // namespace lp
