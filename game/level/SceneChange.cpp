/*
 * Turns the level's leaving flags into a scene request.
 */
#include "game/level/SceneChange.h"

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

namespace {
const char* const kMenuScene = "0B";
}  // namespace

void SceneChange::Step() {
  LevelManager& l = level_;
  if (!l.fadeCompleted) return;
  lp::World& w = *l.world();
  // If several flags are set, restarting wins over the menu, and the menu over the next level.
  if (l.restarting)
    w.LoadScene(w.activeSceneName());
  else if (l.loadingMenu)
    w.LoadScene(kMenuScene);
  else if (l.loadingNextLevel)
    w.LoadScene(w.activeSceneBuildIndex() + 1);
}

}  // namespace leapling
