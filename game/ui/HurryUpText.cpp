#include "game/ui/HurryUpText.h"

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void HurryUpText::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelMan", levelMan);
}

void HurryUpText::Start() { levelMan = world()->FindObjectOfType<LevelManager>(); }

void HurryUpText::StopFlashing() {
  if (levelMan) levelMan->HurryUpFlashing = false;
  gameObject()->SetActive(false);
}

}  // namespace leapling
