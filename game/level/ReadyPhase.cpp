/*
 * Runs the ready screen's two countdowns one after the other, keeping the remaining times in the
 * level.
 */
#include "game/level/ReadyPhase.h"

#include "game/level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace leapling {

void ReadyPhase::Begin() {
  level_.readyStayLeft = level_.readyStayDuration;
  level_.readyFadeLeft = level_.readyFadeDuration;
}

void ReadyPhase::Step(float dt) {
  LevelManager& l = level_;
  if (l.readyStayLeft > 0) {
    l.readyStayLeft -= dt;
    if (l.readyStayLeft <= 0) l.readyCanvasAnim->SetBool("isFading", true);
  } else if (l.readyFadeLeft > 0) {
    // With a stay of 0.02 and frames of 0.016, the second frame starts the animation and the third
    // first shortens the fade.
    l.readyFadeLeft -= dt;
    if (l.readyFadeLeft <= 0) {
      l.readyCanvas->SetActive(false);
      l.gameUICanvas->SetActive(true);
    }
  }
}

}  // namespace leapling
