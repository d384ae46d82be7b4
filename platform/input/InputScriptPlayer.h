#pragma once
// Plays an input script into an input state, frame by frame.
#include <cstddef>
#include <cstdint>

#include "platform/input/InputScript.h"

namespace lp {

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Feeds every event of frames up to `frame` not fed yet, in script order: presses
  // and releases as key changes, clicks as queued clicks. Call it with the program's
  // frame counter (frames completed) after the frame's BeginFrame and before its step.
  void Feed(uint64_t frame, InputState& state);
  // Whether every event has been fed.
  bool finished() const { return next_ >= script_.events().size(); }
  const InputScript& script() const { return script_; }

 private:
  InputScript script_;
  size_t next_ = 0;
};

}  // namespace lp
