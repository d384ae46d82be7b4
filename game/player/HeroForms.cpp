/*
 * Switches the hero between two body shapes through a timed change. UpgradeToSuper and Degrade
 * start it at once: state, store, shoot button and collider change together, while StartFormChange
 * freezes the level. DetectTransition then counts down and settles the state, and is what
 * unfreezes the level and restarts its clock.
 */
#include "game/player/HeroForms.h"

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

namespace {
using States = PlayerController::PlayerStates;
// Both boxes share one centre, so the extra height is split: a body 1 high gets a stomp box of
// 1.01, reaching 0.005 further at the top and the bottom.
constexpr float kStompBoxExtraHeight = 0.01f;

// The level and its clock stand still while the hero changes into `changing`.
void StartFormChange(PlayerController& h, States changing, const char* animParameter) {
  h.levelManager->GameSecLeftRunning = false;
  h.playerState = changing;
  h.isTransitionFrozen = true;
  h.SetAnimBool(animParameter, true);
  h.TransitTimeLeft = h.TransitDuration;
  h.levelManager->FreezeAllObjectsTransition();
}
}  // namespace

void HeroForms::SetUp() {
  PlayerController& h = hero_;
  if (h.gameManager->superPlayer) {
    h.playerState = States::Super;
    h.levelManager->ShowShootButton();
  } else {
    h.levelManager->HideShootButton();
  }
  // The shape follows playerState, so the store's choice above has to be applied first.
  if (h.playerState == States::Normal) SetSmallSize();
  else SetSuperSize();
  h.anim->Play(h.playerState == States::Super ? "player_defaultskin_super_resting"
                                              : "player_defaultskin_normal_resting");
}

void HeroForms::SetColliderShape(float offsetX, float offsetY, float sizeX, float sizeY) {
  PlayerController& h = hero_;
  h.boxCol->SetOffset({offsetX, offsetY});
  h.boxCol->SetSize({sizeX, sizeY});
  h.boxColStompBox->SetOffset({offsetX, offsetY});
  h.boxColStompBox->SetSize({sizeX, sizeY + kStompBoxExtraHeight});
}

void HeroForms::SetSmallSize() {
  const PlayerController& h = hero_;
  SetColliderShape(h.smallOffsetX, h.smallOffsetY, h.smallSizeX, h.smallSizeY);
}

void HeroForms::SetSuperSize() {
  const PlayerController& h = hero_;
  SetColliderShape(h.superOffsetX, h.superOffsetY, h.superSizeX, h.superSizeY);
}

void HeroForms::UpgradeToSuper() {
  PlayerController& h = hero_;
  StartFormChange(h, States::Normal2Super, "isTransitingSuper");
  h.gameManager->PlayerToSuper();
  h.levelManager->ShowShootButton();
  SetSuperSize();
  // The rays are spaced after the collider has its new size; the old spacing would belong to the
  // small body.
  h.CalculateRaySpacing();
}

void HeroForms::Degrade() {
  PlayerController& h = hero_;
  StartFormChange(h, States::Super2Normal, "isTransitingNormal");
  h.life_.StartBlinking();
  h.gameManager->PlayerToNormal();
  h.levelManager->HideShootButton();
  SetSmallSize();
  h.CalculateRaySpacing();
}

void HeroForms::DetectTransition() {
  PlayerController& h = hero_;
  if (h.TransitTimeLeft > 0) h.TransitTimeLeft -= lp::Time::deltaTime();
  if (h.TransitTimeLeft > 0) return;
  if (h.playerState == States::Super2Normal) {
    h.playerState = States::Normal;
    h.SetAnimBool("isTransitingNormal", false);
  } else if (h.playerState == States::Normal2Super) {
    h.playerState = States::Super;
    h.SetAnimBool("isTransitingSuper", false);
  } else {
    // No change is under way. Without this return, the lines below would unfreeze the level and
    // restart its clock in every ordinary frame.
    return;
  }
  h.isTransitionFrozen = false;
  h.levelManager->UnfreezeAllObjectsTransition();
  h.levelManager->GameSecLeftRunning = true;
}

}  // namespace leapling
