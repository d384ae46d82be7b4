#include "game/ui/PausedPanel.h"

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void PausedPanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelMan", levelMan);
}

void PausedPanel::Awake() { levelMan = world()->FindObjectOfType<LevelManager>(); }

void PausedPanel::SetPausedCompleted() {
  if (levelMan) levelMan->pauseCompleted = true;
}

void PausedPanel::FadeOoutComplete() { gameObject()->SetActive(false); }

}  // namespace leapling
