/*
 * Answers the game-over panel's animation events and its decline button. The gem counter's events
 * are passed to the scene's dialogs and the decline to the panel's own animator, so both need
 * Awake to have run.
 */
#include "game/ui/GameOverPanel.h"

#include "game/SceneLookups.h"
#include "game/level/LevelManager.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace leapling {

void GameOverPanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
  v.Field("anim", anim);
  v.Field("otherDM", otherDM);
}

void GameOverPanel::Awake() {
  lp::World& w = *world();
  levelManager = &SceneLookups::Require(w.FindObjectOfType<LevelManager>(), *this, "the LevelManager");
  anim = &SceneLookups::Require(GetComponent<lp::Animator>(), *this, "its own Animator");
  otherDM = &SceneLookups::Require(w.FindObjectOfType<OtherDialogsManager>(true), *this, "the OtherDialogsManager");
}

void GameOverPanel::ShowGemsIndicator() {
  otherDM->GemsIndicatorFadeIn();
  // Hiding the counter again does not clear this flag.
  otherDM->isGameOver = true;
}

void GameOverPanel::HideGemsIndicator() { otherDM->GemsIndicatorFadeOut(); }

void GameOverPanel::FadeOutComplete() { gameObject()->SetActive(false); }

// The state is addressed by name, so renaming it in the animation data would break the decline
// button.
void GameOverPanel::NotReborn() { anim->Play("GameOverPanel_NotReborn"); }

}  // namespace leapling
