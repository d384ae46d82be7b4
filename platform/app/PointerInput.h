#pragma once
// Mouse and touch events from SDL as pointer events in virtual pixels, for the interface.
#include <SDL.h>

#include <functional>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace lp {

class PointerInput {
 public:
  // Window position in points to the virtual picture (the display's letterbox).
  using ToVirtual = std::function<Vector2(int x, int y)>;

  explicit PointerInput(ToVirtual toVirtual) : toVirtual_(std::move(toVirtual)) {}
  // Pushes the event's pointer event into `state`, if it is a mouse or touch event.
  void Feed(const SDL_Event& event, InputState& state) const;

 private:
  void Push(PointerEvent::Type type, int64_t id, Vector2 position, InputState& state) const;
  ToVirtual toVirtual_;
};

}  // namespace lp
