/*
 * Steps a level session to the point the search starts from and records the input fed on the way.
 * Both methods feed events frame by frame and return them stamped with frame numbers, so the
 * caller can join the lists into one script. PlayToFirstFrameOfPlay has to run first, since
 * PlayPrefix throws on an event older than the frame the session has reached.
 */
#include "tools/levelsolver/LevelPrelude.h"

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
        // Stamped before Frame runs, so a replay clicks on the same frame as here.
        fed.push_back({session.frame(), click});
      }
    session.Frame(events);
  }
  throw std::runtime_error("the level did not come into play within " + std::to_string(limit) + " frames");
}

std::vector<lp::ScriptedInput> LevelPrelude::PlayPrefix(LevelSession& session, const lp::InputScript& prefix,
                                                      int& direction) {
  const std::vector<lp::ScriptedInput>& events = prefix.events();
  bool down[2] = {false, false};  // left, right
  size_t next = 0;
  while (next < events.size()) {
    if (events[next].frame < session.frame())
      throw std::runtime_error("the prefix's event at frame " + std::to_string(events[next].frame) +
                               " comes before frame " + std::to_string(session.frame()) + ", the first of play");
    std::vector<lp::InputEvent> now;
    // Events that share a frame go in together. When none is due, the session still steps, with no
    // input, towards the next event's frame.
    for (; next < events.size() && events[next].frame == session.frame(); ++next) {
      const lp::InputEvent& event = events[next].event;
      now.push_back(event);
      bool move = event.type != lp::InputEvent::Type::Click &&
                  (event.action == lp::Action::Left || event.action == lp::Action::Right);
      // Index 0 is left and 1 is right. A press marks that side held and a release clears it, so
      // the last event for a side decides.
      if (move) down[event.action == lp::Action::Right] = event.type == lp::InputEvent::Type::Press;
    }
    session.Frame(now);
  }
  // The search holds one direction at a time.
  if (down[0] && down[1]) throw std::runtime_error("the prefix ends with both left and right held");
  direction = down[1] ? 1 : down[0] ? -1 : 0;
  return events;
}

}  // namespace leapling::tools
