#include "game/ui/GameUICanvas.h"

#include "game/level/LevelManager.h"
#include "platform/core/World.h"

namespace leapling {

void GameUICanvas::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
}

void GameUICanvas::Awake() { levelManager = world()->FindObjectOfType<LevelManager>(); }

void GameUICanvas::ResumeGame() {
  if (levelManager) levelManager->GameResumes();
}

void GameUICanvas::TutorialButtonClicked() {
  if (levelManager) levelManager->GameResumesAfterTutorial();
}

}  // namespace leapling
