#include "game/ui/FadePanel.h"

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void FadePanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
}

void FadePanel::Awake() { levelManager = world()->FindObjectOfType<LevelManager>(); }

void FadePanel::FadeOutComplete() { gameObject()->SetActive(false); }

void FadePanel::FadeInComplete() {
  if (levelManager) levelManager->fadeCompleted = true;
}

}  // namespace leapling
