#include "tools/levelsolver/LevelPrelude.h"

#include <set>
#include <stdexcept>

#include "game/level/LevelManager.h"
#include "tools/levelkit/LevelSession.h"

namespace leapling::tools {

namespace {
// Buttons that stand between the ready screen and play.
const char* const kOnTheWayIn[] = {"TutorialButton"};
}  // namespace

std::vector<lp::ScriptedInput> LevelPrelude::PlayToFirstFrameOfPlay(LevelSession& session, int limit) {
  std::vector<lp::ScriptedInput> fed;
  for (int i = 0; i < limit; ++i) {
    if (session.level().gameState == LevelManager::GameStates::InGame) return fed;
    std::vector<lp::InputEvent> events;
    for (const char* button : kOnTheWayIn)
      if (session.CanClick(button)) {
        lp::InputEvent click;
        click.type = lp::InputEvent::Type::Click;
        click.objectName = button;
        events.push_back(click);
        fed.push_back({session.frame(), click});
      }
    session.Frame(events);
  }
  throw std::runtime_error("the level did not come into play within " + std::to_string(limit) + " frames");
}

std::vector<lp::ScriptedInput> LevelPrelude::PlayScript(LevelSession& session, const lp::InputScript& script) {
  const std::vector<lp::ScriptedInput>& events = script.events();
  std::set<lp::Action> held;
  size_t next = 0;
  uint64_t end = events.empty() ? 0 : events.back().frame + 1;
  while (session.frame() < end) {
    std::vector<lp::InputEvent> now;
    for (; next < events.size() && events[next].frame <= session.frame(); ++next) {
      const lp::InputEvent& event = events[next].event;
      if (event.type == lp::InputEvent::Type::Press) held.insert(event.action);
      if (event.type == lp::InputEvent::Type::Release) held.erase(event.action);
      now.push_back(event);
    }
    session.Frame(now);
  }
  if (!held.empty()) throw std::runtime_error("the script leaves a key held at its end: release it there");
  if (session.level().gameState != LevelManager::GameStates::InGame)
    throw std::runtime_error("the level is not in play at the script's end (frame " + std::to_string(end) + ")");
  return events;
}

}  // namespace leapling::tools
