#include "game/ui/GameUICanvas.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace leapling {

void GameUICanvas::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
}

void GameUICanvas::Awake() {
  levelManager = world()->FindObjectOfType<LevelManager>();
  assert(levelManager && "the in-play interface lives in a level scene");
}

void GameUICanvas::LateUpdate() {
  using lp::Input;
  // The jump key (the pad's A arrives as it) and Enter close the tutorial as its button
  // does. After every Update, so that the hero's first playing frame comes next, sees the
  // key held and takes the press for no jump.
  if (levelManager->TutorialShowing() && (Input::GetKeyDown(lp::Key::Space) || Input::GetKeyDown(lp::Key::Enter)))
    TutorialButtonClicked();
}

void GameUICanvas::ResumeGame() {
  levelManager->GameResumes();
}

void GameUICanvas::TutorialButtonClicked() {
  levelManager->GameResumesAfterTutorial();
}

}  // namespace leapling
