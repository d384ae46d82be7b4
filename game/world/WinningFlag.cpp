/*
 * Compares the hero's x with two marks in every frame instead of waiting for a contact, so a fast
 * hero cannot slip past between frames. Awake finds the level, the hero and the animator that the
 * other methods use without further checks.
 */
#include "game/world/WinningFlag.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace leapling {

void WinningFlag::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelManager", levelManager);
  v.Field("player", player);
  v.Field("anim", anim);
  v.Field("reached", reached);
  v.Field("frozen", frozen);
  v.Required("fixCameraPos", fixCameraPos);
}

void WinningFlag::Awake() {
  levelManager = world()->FindObjectOfType<LevelManager>();
  player = world()->FindObjectOfType<PlayerController>();
  anim = gameObject()->GetComponentInChildren<lp::Animator>(true);
  assert(levelManager && player && anim && "a flag stands in a level with its hero, and waves");
  playerTransform = player->transform();
}

void WinningFlag::Update() {
  float heroX = playerTransform->position().x;
  // Written again in each frame the hero is beyond the marker, so setting it true elsewhere would
  // not last while he stays there.
  if (heroX > fixCameraPos->transform()->position().x) levelManager->cameraMovable = false;
  if (heroX >= transform()->position().x && !reached) {
    levelManager->ReachedWinningFlag();
    // Keeps the level from being told again in later frames, even if the hero goes back and passes
    // the flag once more.
    reached = true;
  }
}

void WinningFlag::Freeze() {
  anim->SetSpeed(0);
  frozen = true;
}

void WinningFlag::Unfreeze() {
  anim->SetSpeed(1);
  frozen = false;
}

}  // namespace leapling
