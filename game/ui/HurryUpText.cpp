/*
 * Ends the hurry-up flash: it clears the level controller's flashing flag and deactivates the
 * sign, using the controller found in Start.
 */
#include "game/ui/HurryUpText.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void HurryUpText::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelMan", levelMan);
}

void HurryUpText::Start() {
  levelMan = world()->FindObjectOfType<LevelManager>();
  assert(levelMan && "the hurry-up sign lives in a level scene");
}

void HurryUpText::StopFlashing() {
  levelMan->HurryUpFlashing = false;
  gameObject()->SetActive(false);
}

}  // namespace leapling
