/*
 * Shows a coin for a limited time: SetDestroyTimeLeft starts the countdown, and Update takes the
 * frame time off it and switches the coin off at the end. A value of 0 or less means that no
 * countdown is running.
 */
#include "game/world/FlyingCoin.h"

#include <cassert>

#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace leapling {

void FlyingCoin::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("destroyTime", destroyTime);
  v.Field("destroyTimeLeft", destroyTimeLeft);
}

void FlyingCoin::Awake() {
  anim = gameObject()->GetComponentInChildren<lp::Animator>(true);
  assert(anim && "a flying coin is animated");
  player = &LevelLookup::Hero(*world());
  levelMan = &LevelLookup::Level(*world());
}

void FlyingCoin::Update() {
  if (destroyTimeLeft <= 0 || player->isTransitionFrozen || !levelMan->IsState(LevelManager::GameStates::InGame)) return;
  destroyTimeLeft -= lp::Time::deltaTime();
  // With 0.02 s left, a frame of 0.03 s gives -0.01 and the coin goes off. The first test in
  // Update then ignores it until the next SetDestroyTimeLeft.
  if (destroyTimeLeft <= 0) gameObject()->SetActive(false);
}

void FlyingCoin::SetDestroyTimeLeft() {
  anim->Play("coin_rewarded_jump");
  destroyTimeLeft = destroyTime;
}

void FlyingCoin::Freeze() { anim->SetSpeed(0); }
void FlyingCoin::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
