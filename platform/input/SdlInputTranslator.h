#pragma once
// Turns SDL keyboard, gamepad and window events into key changes of an InputState.
//
// Several physical controls may hold the same key (the Left arrow, the d-pad and the
// left stick all hold Left): the key stays down while any of them holds it and goes up
// when the last one lets go, so mixing keyboard and gamepad gives clean edges.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/input/Input.h"

namespace lp {

class SdlInputTranslator {
 public:
  // Stick travel, out of 32767, that presses left or right, and the smaller travel
  // below which the press ends (the gap keeps a resting stick from chattering).
  static constexpr int kStickPress = 16000;
  static constexpr int kStickRelease = 8000;

  explicit SdlInputTranslator(InputState& state) : state_(state) {}
  ~SdlInputTranslator();
  SdlInputTranslator(const SdlInputTranslator&) = delete;
  SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

  // Events it does not know are ignored.
  void Feed(const SDL_Event& event);
  // Rumbles every open gamepad; strength in [0, 1]. True when one did.
  bool Rumble(float strength, unsigned durationMs);
  // Closes the open gamepads (before SDL shuts down).
  void CloseGamepads();

 private:
  using Holder = int64_t;
  static Holder KeyboardHolder(SDL_Keycode code);
  static Holder GamepadHolder(SDL_JoystickID id, int control);
  void Hold(Holder holder, Key key, bool down);
  void ReleaseHoldersOf(SDL_JoystickID id);
  void ReleaseEverything();
  void OnKey(const SDL_KeyboardEvent& e);
  void OnButton(const SDL_ControllerButtonEvent& e);
  void OnAxis(const SDL_ControllerAxisEvent& e);
  void OnDeviceAdded(int deviceIndex);
  void OnDeviceRemoved(SDL_JoystickID id);

  InputState& state_;
  std::map<Key, std::set<Holder>> holders_;
  std::vector<SDL_GameController*> gamepads_;
};

}  // namespace lp
