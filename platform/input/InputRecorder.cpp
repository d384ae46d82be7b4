/*
 * Listens to an input state as its observer, stamps each event with the frame counter, and keeps
 * it in memory and, once WriteTo has opened a file, there too.
 */
#include "platform/input/InputRecorder.h"

namespace lp {

InputRecorder::~InputRecorder() { Detach(); }

bool InputRecorder::WriteTo(const std::string& path) {
  std::string error;
  file_ = FileHandle::OpenForWriting(path, &error);
  if (!file_.isOpen()) return false;
  std::string text = "# leapling input record: FRAME press|release NAME, or FRAME click OBJECT\n";
  // Events recorded before the file was opened go in first, so it holds the whole script.
  for (const auto& input : script_.events()) text += InputScript::LineFor(input) + "\n";
  return file_.Write(text);
}

void InputRecorder::Attach(InputState& state) {
  // The callback captures this object, so the former state must let go of it first.
  Detach();
  attached_ = &state;
  state.SetObserver([this](const InputEvent& e) { Record(e); });
}

void InputRecorder::Detach() {
  if (attached_) attached_->SetObserver(nullptr);
  attached_ = nullptr;
}

void InputRecorder::Record(const InputEvent& event) {
  ScriptedInput input{frameCounter_(), event};
  script_.Add(input);
  if (file_.isOpen()) file_.Write(InputScript::LineFor(input) + "\n");
}

}  // namespace lp
