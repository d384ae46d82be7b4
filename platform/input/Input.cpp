/*
 * Keeps the held state of keys together with the edges of the current frame, and ties keys to
 * logical actions through one table. Changes pass through SetKey, which updates the state first
 * and then tells the observer. Pointer events and clicks wait in queues until a reader takes them.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <iterator>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {
struct ActionInfo {
  Action action;
  const char* name;
  Key key;
};
// ActionName and KeyFor index this table by the enum's value, so the rows must follow the order of
// Action; the assertion below compares only the counts.
constexpr ActionInfo kActions[] = {
    {Action::Left, "left", Key::Left},     {Action::Right, "right", Key::Right},
    {Action::Jump, "jump", Key::Space},    {Action::Shoot, "shoot", Key::Z},
    {Action::Back, "back", Key::Escape},   {Action::Screenshot, "screenshot", Key::A},
    {Action::Up, "up", Key::Up},           {Action::Down, "down", Key::Down},
    {Action::Confirm, "confirm", Key::Enter},
};
static_assert(std::size(kActions) == static_cast<size_t>(Action::Count), "one entry per action, in order");

std::optional<Action> ActionForKey(Key k) {
  for (const auto& a : kActions)
    if (a.key == k) return a.action;
  return std::nullopt;
}
}  // namespace

const char* ActionName(Action a) { return kActions[static_cast<size_t>(a)].name; }

std::optional<Action> ActionFromName(const std::string& name) {
  for (const auto& a : kActions)
    if (name == a.name) return a.action;
  return std::nullopt;
}

Key KeyFor(Action a) { return kActions[static_cast<size_t>(a)].key; }

// Only the edges are cleared; held_ carries over, so a key kept down stays held without a new
// press.
void InputState::BeginFrame() {
  std::fill(std::begin(wentDown_), std::end(wentDown_), false);
  std::fill(std::begin(wentUp_), std::end(wentUp_), false);
}

void InputState::SetKey(Key key, bool down) {
  size_t i = Index(key);
  // Repeating the present state makes no edge and no event.
  if (held_[i] == down) return;
  // A press and release within one frame leave both edges set though the key ends up not held, so
  // a quick tap is still seen.
  held_[i] = down;
  (down ? wentDown_ : wentUp_)[i] = true;
  // Keys without an action, such as F11, change state but are not reported.
  if (observer_)
    if (auto action = ActionForKey(key))
      observer_(InputEvent{down ? InputEvent::Type::Press : InputEvent::Type::Release, *action, {}});
}

void InputState::ReleaseAll() {
  // Going through SetKey gives each key its up edge and lets a recorder see the release.
  for (size_t i = 0; i < kKeys; ++i)
    if (held_[i]) SetKey(static_cast<Key>(i), false);
}

std::vector<PointerEvent> InputState::TakePointerEvents() {
  std::vector<PointerEvent> out;
  // The swap empties the queue, so a second call gets nothing until more arrives.
  out.swap(pointerEvents_);
  return out;
}

void InputState::QueueClick(const std::string& objectName) { clicks_.push_back(objectName); }

std::vector<std::string> InputState::TakeClicks() {
  std::vector<std::string> out;
  out.swap(clicks_);
  return out;
}

void InputState::NotifyClicked(const std::string& objectName) {
  if (observer_) observer_(InputEvent{InputEvent::Type::Click, Action::Left, objectName});
}

InputState& Input::State() { return EngineContext::Current().Get<InputState>(); }

}  // namespace lp
