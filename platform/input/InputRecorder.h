#pragma once
// Writes the input of a live game as an input script (--record FILE): every logical
// press and release and every button click, stamped with the program's frame counter.
// Replaying the file gives the same key edges in the same frames.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/FileHandle.h"
#include "platform/input/InputScript.h"

namespace lp {

class InputRecorder {
 public:
  // `frameCounter` gives the frames completed so far (the World's clock.frameCount):
  // the frame whose step the recorded event will affect.
  explicit InputRecorder(std::function<uint64_t()> frameCounter) : frameCounter_(std::move(frameCounter)) {}
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Also writes each event to `path` as it happens (so a crash keeps what came before);
  // false when the file cannot be created.
  bool WriteTo(const std::string& path);
  // Becomes the state's observer (replacing any other) until Detach or destruction.
  void Attach(InputState& state);
  void Detach();

  const InputScript& script() const { return script_; }

 private:
  void Record(const InputEvent& event);

  std::function<uint64_t()> frameCounter_;
  InputScript script_;
  FileHandle file_;
  InputState* attached_ = nullptr;
};

}  // namespace lp
