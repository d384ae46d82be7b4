/*
 * Finds the level controller and tells it when the pause panel has finished fading in.
 */
#include "game/ui/PausedPanel.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void PausedPanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelMan", levelMan);
}

void PausedPanel::Awake() {
  // Found on waking because SetPausedCompleted writes through this pointer without a check.
  levelMan = world()->FindObjectOfType<LevelManager>();
  assert(levelMan && "the pause panel lives in a level scene");
}

void PausedPanel::SetPausedCompleted() {
  levelMan->pauseCompleted = true;
}

void PausedPanel::FadeOoutComplete() { gameObject()->SetActive(false); }

}  // namespace leapling
