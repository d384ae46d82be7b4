#include "platform/input/InputRecorder.h"

namespace lp {

InputRecorder::~InputRecorder() { Detach(); }

bool InputRecorder::WriteTo(const std::string& path) {
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_) return false;
  file_ << "# leapling input record: FRAME press|release NAME, or FRAME click OBJECT\n";
  for (const auto& input : script_.events()) file_ << InputScript::LineFor(input) << "\n";
  file_.flush();
  return static_cast<bool>(file_);
}

void InputRecorder::Attach(InputState& state) {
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
  if (file_.is_open()) file_ << InputScript::LineFor(input) << std::endl;
}

}  // namespace lp
