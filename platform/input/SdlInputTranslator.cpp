/*
 * Translates SDL keyboard, gamepad and window events into key changes of an input state. Several
 * controls can stand for the same key, so each key has a set of holders, the controls now pressing
 * it. Hold passes a change on only when that set becomes empty or stops being empty. Losing a
 * gamepad or the window focus removes holders in bulk, so no key stays stuck down.
 */
#include "platform/input/SdlInputTranslator.h"

#include <algorithm>
#include <optional>

namespace lp {

namespace {

// Gamepad controls beyond SDL's button numbers: the stick's two directions.
constexpr int kStickLeft = 1000;
constexpr int kStickRight = 1001;

std::optional<Key> KeyForKeycode(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_z: return Key::Z;
    case SDLK_a: return Key::A;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

std::optional<Key> KeyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyFor(Action::Left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyFor(Action::Right);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_A: return KeyFor(Action::Jump);
    case SDL_CONTROLLER_BUTTON_X: return KeyFor(Action::Shoot);
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK: return KeyFor(Action::Back);
    default: return std::nullopt;
  }
}

}  // namespace

SdlInputTranslator::~SdlInputTranslator() { CloseGamepads(); }

// The code 122 of the z key becomes -123, and even code 0 becomes -1.
SdlInputTranslator::Holder SdlInputTranslator::KeyboardHolder(SDL_Keycode code) {
  // Keyboard holders are negative, so they never meet a gamepad's.
  return -1 - static_cast<Holder>(code);
}

// The gamepad's id sits above the low 16 bits and the control within them, so a control number
// must stay below 65536. Stick left (1000) on gamepad 2 gives 2 * 65536 + 1000 = 132072.
SdlInputTranslator::Holder SdlInputTranslator::GamepadHolder(SDL_JoystickID id, int control) {
  return (static_cast<Holder>(id) << 16) | control;
}

// With the left arrow and the d-pad both pressed, letting go of one leaves the other in the set
// and the key stays down; only the second release reaches the state. Adding a holder twice or
// removing an absent one changes nothing.
void SdlInputTranslator::Hold(Holder holder, Key key, bool down) {
  std::set<Holder>& holders = holders_[key];
  bool wasHeld = !holders.empty();
  if (down)
    holders.insert(holder);
  else
    holders.erase(holder);
  bool isHeld = !holders.empty();
  if (isHeld != wasHeld) state_.SetKey(key, isHeld);
}

void SdlInputTranslator::ReleaseHoldersOf(SDL_JoystickID id) {
  for (auto& [key, holders] : holders_) {
    bool wasHeld = !holders.empty();
    // The shift recovers the id that GamepadHolder packed in; the sign test keeps keyboard holders
    // out.
    std::erase_if(holders, [id](Holder h) { return h >= 0 && (h >> 16) == id; });
    // A key that something else still holds stays down.
    if (wasHeld && holders.empty()) state_.SetKey(key, false);
  }
}

void SdlInputTranslator::ReleaseEverything() {
  // Holders must go along with the keys: one left behind would make the next press look like no
  // change. A late key-up then finds no holder and does nothing.
  holders_.clear();
  state_.ReleaseAll();
}

void SdlInputTranslator::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: OnButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: OnAxis(event.caxis); break;
    case SDL_CONTROLLERDEVICEADDED: OnDeviceAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: OnDeviceRemoved(event.cdevice.which); break;
    case SDL_WINDOWEVENT:
      // Keys let go while another window has focus never report going up.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      break;
    default: break;
  }
}

void SdlInputTranslator::OnKey(const SDL_KeyboardEvent& e) {
  // Auto-repeat sends further key-downs for a key already held.
  if (e.repeat) return;
  if (auto key = KeyForKeycode(e.keysym.sym)) Hold(KeyboardHolder(e.keysym.sym), *key, e.type == SDL_KEYDOWN);
}

void SdlInputTranslator::OnButton(const SDL_ControllerButtonEvent& e) {
  if (auto key = KeyForButton(e.button))
    Hold(GamepadHolder(e.which, e.button), *key, e.type == SDL_CONTROLLERBUTTONDOWN);
}

// Pressing and releasing use separate thresholds, and between them neither condition holds, so the
// former state stays and a stick trembling near one threshold does not flicker. Both directions
// are tested on every event, so a swing from full left to full right releases one key and presses
// the other without a centre reading.
void SdlInputTranslator::OnAxis(const SDL_ControllerAxisEvent& e) {
  if (e.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
  const int v = e.value;
  const Holder left = GamepadHolder(e.which, kStickLeft);
  const Holder right = GamepadHolder(e.which, kStickRight);
  const Key leftKey = KeyFor(Action::Left);
  const Key rightKey = KeyFor(Action::Right);
  if (v <= -kStickPress) Hold(left, leftKey, true);
  if (v > -kStickRelease) Hold(left, leftKey, false);
  if (v >= kStickPress) Hold(right, rightKey, true);
  if (v < kStickRelease) Hold(right, rightKey, false);
}

// SDL gives a device index here, but an instance id on removal and in button and axis events, so
// the two numbers must not be mixed.
void SdlInputTranslator::OnDeviceAdded(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // SDL reports pads present at start-up once more; keep one handle each.
  if (std::find(gamepads_.begin(), gamepads_.end(), pad) != gamepads_.end())
    SDL_GameControllerClose(pad);
  else
    gamepads_.push_back(pad);
}

void SdlInputTranslator::OnDeviceRemoved(SDL_JoystickID id) {
  // Comes first and needs no handle, so the keys are let go even if the gamepad is not in the
  // list.
  ReleaseHoldersOf(id);
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  auto it = std::find(gamepads_.begin(), gamepads_.end(), pad);
  if (pad && it != gamepads_.end()) {
    SDL_GameControllerClose(pad);
    gamepads_.erase(it);
  }
}

bool SdlInputTranslator::Rumble(float strength, unsigned durationMs) {
  // Strength is clamped before scaling so that it fits 16 bits: 0.5 gives 32767, and 1.5 counts as
  // 1 and gives 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xffff);
  bool any = false;
  for (SDL_GameController* pad : gamepads_)
    if (SDL_GameControllerRumble(pad, level, level, durationMs) == 0) any = true;
  return any;
}

void SdlInputTranslator::CloseGamepads() {
  // Once the subsystem has shut down the handles are no longer usable, so they are only forgotten.
  // Clearing the list makes a second call, as from the destructor, harmless.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
  gamepads_.clear();
}

}  // namespace lp
