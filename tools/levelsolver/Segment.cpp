/*
 * Turns segments into timed input events, and into text and back. The solver's nodes play a
 * segment through Events, and EventsOf chains the same method over a whole path, so the finished
 * script repeats the input the search played. The held direction passes from one segment to the
 * next.
 */
#include "tools/levelsolver/Segment.h"

#include <sstream>
#include <stdexcept>

namespace leapling::tools {

namespace {
lp::ScriptedInput Event(uint64_t frame, lp::InputEvent::Type type, lp::Action action) {
  lp::ScriptedInput input;
  input.frame = frame;
  input.event.type = type;
  input.event.action = action;
  return input;
}

lp::Action DirectionAction(int direction) { return direction < 0 ? lp::Action::Left : lp::Action::Right; }
}  // namespace

std::vector<lp::ScriptedInput> Segment::Events(uint64_t start, Held& held) const {
  using Type = lp::InputEvent::Type;
  std::vector<lp::ScriptedInput> events;
  // A direction that carries on needs no event. From right (1) to left (-1), Right is released and
  // Left pressed, both at start.
  if (held.direction != direction) {
    if (held.direction != 0) events.push_back(Event(start, Type::Release, DirectionAction(held.direction)));
    if (direction != 0) events.push_back(Event(start, Type::Press, DirectionAction(direction)));
  }
  if (jumpFrames > 0) events.push_back(Event(start, Type::Press, lp::Action::Jump));
  if (shoot) {
    events.push_back(Event(start, Type::Press, lp::Action::Shoot));
    events.push_back(Event(start + 1, Type::Release, lp::Action::Shoot));
  }
  // Last, since a script's frames never go backwards (a jump is held for a frame at least).
  if (jumpFrames > 0)
    events.push_back(Event(start + static_cast<uint64_t>(jumpFrames), Type::Release, lp::Action::Jump));
  held.direction = direction;
  return events;
}

std::vector<lp::ScriptedInput> Segment::EventsOf(const std::vector<Segment>& segments, uint64_t start, Held held) {
  std::vector<lp::ScriptedInput> events;
  for (const Segment& segment : segments) {
    // Events updates held for the next segment. From frame 100, a second segment after one of 24
    // frames starts at 124.
    for (const lp::ScriptedInput& event : segment.Events(start, held)) events.push_back(event);
    start += static_cast<uint64_t>(segment.frames);
  }
  return events;
}

std::vector<lp::ScriptedInput> Segment::EventsOf(const std::vector<Segment>& segments, uint64_t start) {
  return EventsOf(segments, start, Held{});
}

std::string Segment::ToText() const {
  return std::to_string(direction) + " " + std::to_string(jumpFrames) + " " + std::to_string(frames) + " " +
         (shoot ? "1" : "0");
}

Segment Segment::FromText(const std::string& text) {
  std::istringstream in(text);
  Segment s;
  int shoot = 0;
  // A jump as long as the segment would put its release past the last frame played, and the button
  // would stay down.
  if (!(in >> s.direction >> s.jumpFrames >> s.frames >> shoot) || s.frames <= 0 || s.jumpFrames >= s.frames)
    throw std::invalid_argument("not a segment: " + text);
  s.shoot = shoot != 0;
  return s;
}

std::vector<Segment> Segment::Choices(int frames, bool shoot) {
  // From a tap to the longest jump the hero makes (he rises for some 23 frames).
  const int jumps[] = {0, 3, 8, 14, 22};
  std::vector<Segment> choices;
  // With 24 frames all five jumps fit, which gives 15 choices; with 14 only 0, 3 and 8 do, which
  // gives 9.
  for (int direction : {1, 0, -1})
    for (int jump : jumps)
      if (jump < frames) choices.push_back({direction, jump, frames, shoot});
  return choices;
}

}  // namespace leapling::tools
