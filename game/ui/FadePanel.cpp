/*
 * Turns the ends of the two fade animations into state: uncovering deactivates the panel's object,
 * and covering raises a flag on the level controller that Awake found.
 */
#include "game/ui/FadePanel.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void FadePanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
}

void FadePanel::Awake() {
  levelManager = world()->FindObjectOfType<LevelManager>();
  assert(levelManager && "the fade panel lives in a level scene");
}

void FadePanel::FadeOutComplete() { gameObject()->SetActive(false); }

void FadePanel::FadeInComplete() {
  levelManager->fadeCompleted = true;
}

}  // namespace leapling
