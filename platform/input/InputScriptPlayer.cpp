/*
 * Walks the script once with an index that only moves forward, so an event is fed a single time,
 * and a call that skips frames catches up on those passed.
 */
#include "platform/input/InputScriptPlayer.h"

namespace lp {

void InputScriptPlayer::Feed(uint64_t frame, InputState& state) {
  const auto& events = script_.events();
  for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
    const InputEvent& e = events[next_].event;
    switch (e.type) {
      case InputEvent::Type::Press: state.Press(e.action); break;
      case InputEvent::Type::Release: state.Release(e.action); break;
      case InputEvent::Type::Click: state.QueueClick(e.objectName); break;
    }
  }
}

}  // namespace lp
