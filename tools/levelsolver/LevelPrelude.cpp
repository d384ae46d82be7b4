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
        fed.push_back({session.frame(), click});
      }
    session.Frame(events);
  }
  throw std::runtime_error("the level did not come into play within " + std::to_string(limit) + " frames");
}

}  // namespace leapling::tools
