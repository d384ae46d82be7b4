/*
 * Turns script text into a list of events ordered by frame, and such events back into text. Parse
 * strips comments and blanks from each line, hands the rest to a LineParser that knows its source
 * and line number for messages, and then checks the frame order. LineFor writes the form that the
 * parser reads, which lets a recording be played again.
 */
#include "platform/input/InputScript.h"

#include <cassert>
#include <charconv>
#include <sstream>

#include "platform/core/FileHandle.h"

namespace lp {

namespace {

std::string Trim(const std::string& s) {
  // The carriage return is included because getline leaves it on lines with Windows endings.
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Splits off the first word; `rest` gets the trimmed remainder.
std::string FirstWord(const std::string& s, std::string& rest) {
  // Expects trimmed text: a leading blank would give an empty word. For "45 press jump" it returns
  // "45" and leaves "press jump" in `rest`.
  size_t end = s.find_first_of(" \t");
  if (end == std::string::npos) {
    rest.clear();
    return s;
  }
  rest = Trim(s.substr(end));
  return s.substr(0, end);
}

class LineParser {
 public:
  LineParser(const std::string& source, int line) : where_(source + ":" + std::to_string(line) + ": ") {}

  ScriptedInput Parse(const std::string& content) const {
    std::string rest;
    std::string frameText = FirstWord(content, rest);
    ScriptedInput input;
    input.frame = ParseFrame(frameText);
    std::string argument;
    std::string verb = FirstWord(rest, argument);
    if (verb.empty()) Fail("a verb (press, release or click) must follow the frame");
    // Handled before the argument is split, because an object name may contain spaces: "300 click
    // Play Button" names "Play Button". The Left in the event is only a filler.
    if (verb == "click") {
      if (argument.empty()) Fail("click needs the name of a scene object");
      input.event = InputEvent{InputEvent::Type::Click, Action::Left, argument};
      return input;
    }
    if (verb != "press" && verb != "release")
      Fail("unknown verb \"" + verb + "\" (expected press, release or click)");
    std::string extra;
    std::string name = FirstWord(argument, extra);
    if (name.empty()) Fail(verb + " needs an input name (left, right, jump, shoot, back, screenshot)");
    // An input name is a single word, so "45 press jump now" is refused instead of dropping "now".
    if (!extra.empty()) Fail("unexpected \"" + extra + "\" after the input name");
    auto action = ActionFromName(name);
    if (!action)
      Fail("unknown input name \"" + name + "\" (expected left, right, jump, shoot, back, screenshot, up, down or confirm)");
    input.event = InputEvent{verb == "press" ? InputEvent::Type::Press : InputEvent::Type::Release, *action, {}};
    return input;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw InputScriptError(where_ + what); }

 private:
  uint64_t ParseFrame(const std::string& text) const {
    uint64_t frame = 0;
    // from_chars stops at the first character that is no digit, so the end must be checked as
    // well: "12x" would otherwise pass as 12. A minus sign or a number beyond 64 bits sets the
    // error code.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
      Fail("frame \"" + text + "\" is not a number (expected a frame count from 0)");
    return frame;
  }

  std::string where_;
};

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& sourceName) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string content = Trim(line.substr(0, line.find('#')));
    if (content.empty()) continue;
    LineParser parser(sourceName, lineNumber);
    ScriptedInput input = parser.Parse(content);
    // Equal frames are allowed, as several inputs may fall in one frame: 45 after 45 passes, 44
    // after 45 fails.
    if (!script.events_.empty() && input.frame < script.events_.back().frame)
      parser.Fail("frame " + std::to_string(input.frame) + " comes after frame " +
                  std::to_string(script.events_.back().frame) + " (frames must not go backwards)");
    script.events_.push_back(std::move(input));
  }
  return script;
}

InputScript InputScript::Load(const std::string& path) {
  std::string text, why;
  // An empty file is a script without events, like one of comments only.
  if (!FileHandle::ReadFile(path, kMaxBytes, &text, &why)) throw InputScriptError(path + ": " + why);
  return Parse(text, path);
}

void InputScript::Add(const ScriptedInput& input) {
  // The player walks the list once from front to back and relies on this order. Parse does not
  // come through here; it makes the same check with an error that names the line.
  assert((events_.empty() || input.frame >= events_.back().frame) && "script frames never go backwards");
  events_.push_back(input);
}

// A release of jump in frame 52 becomes "52 release jump", without a line break; callers add it.
std::string InputScript::LineFor(const ScriptedInput& input) {
  std::string line = std::to_string(input.frame) + " ";
  switch (input.event.type) {
    case InputEvent::Type::Press: return line + "press " + ActionName(input.event.action);
    case InputEvent::Type::Release: return line + "release " + ActionName(input.event.action);
    case InputEvent::Type::Click: return line + "click " + input.event.objectName;
  }
  // Reached only by a type outside the enum.
  return line;
}

std::string InputScript::ToText() const {
  std::string text;
  for (const auto& input : events_) text += LineFor(input) + "\n";
  return text;
}

}  // namespace lp
