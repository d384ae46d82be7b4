/*
 * Turns SDL mouse and finger events into pointer events in virtual pixels and pushes them into the
 * caller's InputState. Feed picks out the events that count, converts their position with
 * toVirtual_ and passes the result through Push. Nothing is remembered between events, so pairing
 * a Down with its Up is left to whoever reads the state.
 */
#include "platform/app/PointerInput.h"

namespace lp {

namespace {
// Touches get ids of their own, apart from the mouse's 0.
int64_t TouchId(const SDL_TouchFingerEvent& f) { return 1 + static_cast<int64_t>(f.fingerId & 0x7fffffff); }
}  // namespace

void PointerInput::Push(PointerEvent::Type type, int64_t id, Vector2 position, InputState& state) const {
  state.PushPointer(PointerEvent{type, id, position});
}

void PointerInput::Feed(const SDL_Event& e, InputState& state) const {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as synthetic mouse events; they are handled as touches.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      Push(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
           toVirtual_(e.button.x, e.button.y), state);
      return;
    // Motion is passed on whether or not a button is held, so a Move can come without a Down
    // before it.
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Push(PointerEvent::Type::Move, 0, toVirtual_(e.motion.x, e.motion.y), state);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Finger positions are fractions of the window.
      SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
      // This size serves when no window has focus: a finger at (0.5, 0.5) then maps from the point
      // (640, 360).
      int w = 1280, h = 720;
      if (window) SDL_GetWindowSize(window, &w, &h);
      Vector2 p = toVirtual_(static_cast<int>(e.tfinger.x * static_cast<float>(w)),
                             static_cast<int>(e.tfinger.y * static_cast<float>(h)));
      PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                         : PointerEvent::Type::Move;
      Push(type, TouchId(e.tfinger), p, state);
      return;
    }
    default: return;
  }
}

}  // namespace lp
