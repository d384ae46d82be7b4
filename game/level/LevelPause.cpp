#include "game/level/LevelPause.h"

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace leapling {

namespace {
using GameStates = LevelManager::GameStates;

lp::Animator& AnimatorOf(lp::GameObject* object) { return *object->GetComponent<lp::Animator>(); }
}  // namespace

void LevelPause::OnApplicationPause(bool /*paused*/) {
  // Coming back does not resume either: the player resumes from the pause panel.
  if (level_.gameState == GameStates::InGame) PauseGame();
}

void LevelPause::PauseGame() {
  LevelManager& l = level_;
  if (l.gameState != GameStates::InGame) return;
  l.gameState = GameStates::PausedScreen;
  l.pauseCompleted = false;
  l.GameSecLeftRunning = false;
  l.player->FreezeOnPause();
  l.FreezeAllObjectsPause();
  l.gameSoundManager->Pause();
  l.gameMusicManager->Pause();
  l.pausedPanel->SetActive(true);
  AnimatorOf(l.pausedPanel).SetBool("isFadeIn", true);
  l.SetInterfaceFadeOut(true);
  l.clock_.SetHurryUpSpeed(0);
}

void LevelPause::UnPauseGame() {
  LevelManager& l = level_;
  l.PlayClick();
  l.SetInterfaceFadeOut(false);
  // A pause undone in the frame it began (two scripted clicks) leaves both animations
  // where they were, so neither fade would ever run: the interface would never resume
  // play and the invisible panel would stay. Both are set on their way here.
  lp::Animator& interface = AnimatorOf(l.gameUICanvas);
  if (l.gameState == GameStates::PausedScreen && interface.IsInState("gameUI_faded_in"))
    interface.Play("gameUI_fade_in");
  if (!l.pausedPanel->activeSelf()) return;
  lp::Animator& panel = AnimatorOf(l.pausedPanel);
  panel.SetBool("isFadeIn", false);
  if (panel.IsInState("PausedPanel_hidden")) l.pausedPanel->SetActive(false);
}

bool LevelPause::TutorialDue() const {
  const GameManager& store = *level_.gameManager;
  return store.levelsUnlocked == 1 && level_.levelNumber == 1 && !store.viewedTutorial;
}

void LevelPause::GameResumes() {
  LevelManager& l = level_;
  if (TutorialDue()) {
    AnimatorOf(l.gameUICanvas).Play("gameUI_tutorial");
    l.gameManager->ViewedTutorial();
    tutorialShowing_ = true;
    return;
  }
  if (l.isReborning) {
    l.PlayerReborns();
    return;
  }
  ResumePlay();
}

void LevelPause::GameResumesAfterTutorial() {
  LevelManager& l = level_;
  // The button and a key in the same frame end the tutorial once.
  if (!tutorialShowing_) return;
  tutorialShowing_ = false;
  l.ReportEvent(AnalyticsEvents::kTutorialEnded);
  l.PlayClick();
  AnimatorOf(l.gameUICanvas).Play("gameUI_faded_in");
  if (l.isReborning) {
    l.PlayerReborns();
    return;
  }
  ResumePlay();
}

void LevelPause::ResumePlay() {
  LevelManager& l = level_;
  if (l.firstStart) {
    l.UnfreezeAppearedMonsterOnStart();
    l.gameMusicManager->Play(l.musicToPlay);
    l.firstStart = false;
  } else {
    l.gameMusicManager->Resume();
  }
  l.gameState = GameStates::InGame;
  l.UnfreezeAllObjectsPause();
  l.player->UnfreezeAfterPause();
  l.GameSecLeftRunning = true;
  l.gameSoundManager->UnPause();
  ApplyPendingAddOns();
  l.clock_.SetHurryUpSpeed(1);
}

void LevelPause::ApplyPendingAddOns() {
  LevelManager& l = level_;
  if (l.toSuperPending || l.invinciblePending) l.gameSoundManager->Play("TransitUp");
  if (l.toSuperPending) {
    if (l.player->playerState == PlayerController::PlayerStates::Normal) l.player->UpgradeToSuper();
    l.toSuperPending = false;
  }
  if (l.invinciblePending) {
    l.player->SetInvincible();
    l.invinciblePending = false;
  }
}

void LevelPause::BackInPause() {
  if (level_.pauseCompleted && !CloseTopDialog()) UnPauseGame();
}

void LevelPause::BackAfterEnd() { CloseTopDialog(); }

bool LevelPause::CloseTopDialog() { return level_.otherDialogsManager->CloseTopDialog(); }

}  // namespace leapling
