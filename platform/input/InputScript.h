#pragma once
// Input scripts: a plain-text list of input events by frame, played into the input
// state instead of (or besides) live input, and written by --record.
//
//   # comment; blank lines are ignored
//   0 press right        key of a logical input goes down before frame 0 is stepped
//   45 press jump
//   52 release jump
//   300 click PlayButton the button of the scene object "PlayButton" is clicked
//
// FRAME counts frames from 0: events of frame N are fed after N frames have been
// stepped, just before the next. Frames never go backwards. NAME is one of left, right,
// jump, shoot, back, screenshot, up, down, confirm; an object name is the rest of the line.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/Printable.h"
#include <vector>

#include "platform/input/Input.h"

namespace lp {

// A script that cannot be read: the message names the source, the line and the fault.
// What the message echoes of the script is shown with control characters escaped.
class InputScriptError : public std::runtime_error {
 public:
  explicit InputScriptError(const std::string& message) : std::runtime_error(Printable(message)) {}
};

struct ScriptedInput {
  uint64_t frame = 0;
  InputEvent event;
  bool operator==(const ScriptedInput& o) const {
    return frame == o.frame && event.type == o.event.type && event.action == o.event.action &&
           event.objectName == o.event.objectName;
  }
};

class InputScript {
 public:
  // Throws InputScriptError naming `sourceName`, the line and what is wrong.
  static InputScript Parse(const std::string& text, const std::string& sourceName);
  // Reads and parses the file; throws InputScriptError also when it is not a regular
  // file or larger than kMaxBytes. An empty file has no events.
  static InputScript Load(const std::string& path);
  // An hour of play recorded is some hundreds of kilobytes.
  static constexpr size_t kMaxBytes = 32u << 20;

  // Appends an event; its frame must not be before the last one's.
  void Add(const ScriptedInput& input);
  const std::vector<ScriptedInput>& events() const { return events_; }
  // The script as text, one event a line, readable by Parse.
  std::string ToText() const;
  static std::string LineFor(const ScriptedInput& input);

 private:
  std::vector<ScriptedInput> events_;
};

}  // namespace lp
