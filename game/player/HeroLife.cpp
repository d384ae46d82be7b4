/*
 * Handles what hurts, protects, kills and revives the hero, and the walk that ends a final level.
 * A hit leads to Degrade or to Starts_Dying, after which DyingFrame plays the pause and the fall,
 * and Reborn restores the small form. Two separate timers run protection: one for invincibility
 * and one for the blinking after a hurt. For the ending, FinalFreeze makes the hero stand,
 * StartFinalWalk releases him and FinalWalkFrame moves him until he reaches stopPos. The state
 * lives in the PlayerController, except for the mark that the walk has ended.
 */
#include "game/player/HeroLife.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/enemies/Heart.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

namespace {
using States = PlayerController::PlayerStates;
using GameStates = LevelManager::GameStates;

constexpr int kHeroLayer = 8;
constexpr int kBlinkingLayer = 9;
constexpr int kStompBoxLayer = 10;
constexpr int kOutOfPlayLayer = 16;
// The ending warning shows while less than this is left of the invincibility (s).
constexpr float kInvincibleEndingWarning = 1.99f;
// The hop when the final boss falls (units/s).
constexpr float kFinalFreezeHop = 4.f;

float FrameTime() { return lp::Time::deltaTime(); }
}  // namespace

// During a form change playerState is neither Normal nor Super, so a hit in that time has no
// effect.
void HeroLife::GotHit() {
  PlayerController& h = hero_;
  if (h.playerState == States::Normal) {
    Starts_Dying();
  } else if (h.playerState == States::Super) {
    h.Degrade();
    h.gameSoundManager->Play("TransitDown");
  }
}

void HeroLife::SetInvincible() {
  PlayerController& h = hero_;
  h.isInvincible = true;
  h.SetAnimBool("isInvincible", true);
  h.InvincibleTimeLeft = h.InvincibleDuration;
}

void HeroLife::EndInvincibility() {
  PlayerController& h = hero_;
  h.isInvincible = false;
  h.isInvincibleEnding = false;
  h.SetAnimBool("isInvincible", false);
  h.SetAnimBool("isInvincibleEnding", false);
}

void HeroLife::StartBlinking() {
  PlayerController& h = hero_;
  h.gameObject()->SetLayer(kBlinkingLayer);
  h.SetAnimBool("isBlinking", true);
  h.HurtInvincibleTimeLeft = h.HurtInvincibleDuration;
}

void HeroLife::DetectInvincibility() {
  PlayerController& h = hero_;
  if (h.InvincibleTimeLeft > 0) {
    h.InvincibleTimeLeft -= FrameTime();
    if (h.InvincibleTimeLeft <= 0) {
      EndInvincibility();
      // Off and on again, so that whatever overlaps the hero touches it anew.
      h.boxCol->SetEnabled(false);
      h.boxCol->SetEnabled(true);
    }
  }
  // Tested after the countdown, so a frame that ends the invincibility has already cleared
  // isInvincible and can't start the warning. With a duration of 10 s the warning begins once a
  // little over 8 s have passed.
  if (h.InvincibleTimeLeft < kInvincibleEndingWarning && h.isInvincible && !h.isInvincibleEnding) {
    h.isInvincibleEnding = true;
    h.SetAnimBool("isInvincibleEnding", true);
  }
}

void HeroLife::DetectHurtInvincibility() {
  PlayerController& h = hero_;
  if (h.HurtInvincibleTimeLeft <= 0) return;
  h.HurtInvincibleTimeLeft -= FrameTime();
  if (h.HurtInvincibleTimeLeft > 0) return;
  h.SetAnimBool("isBlinking", false);
  // The layer is restored only if it is still the blinking one. A hero who died while blinking is
  // on the out-of-play layer, and must not be brought back from it by this timer.
  if (h.gameObject()->layer() == kBlinkingLayer) h.gameObject()->SetLayer(kHeroLayer);
}

void HeroLife::Starts_Dying() {
  PlayerController& h = hero_;
  // Stopping comes first, or it would cut off the death sound as well.
  h.gameSoundManager->Stop();
  h.gameSoundManager->Play("playerDies");
  h.isDying = true;
  h.levelManager->GameSecLeftRunning = false;
  h.levelManager->gameState = GameStates::Dying;
  EndInvincibility();
  h.SetAnimBool("isBlinking", false);
  h.SetAnimBool("isDying", true);
  h.levelManager->GameOverStarts();
  // Hero, stomp box and foot trigger all leave their usual layers together; Reborn puts the three
  // back.
  SetAllLayers(kOutOfPlayLayer, kOutOfPlayLayer, kOutOfPlayLayer);
  h.DieFreezeTimeLeft = h.DieFreezeDuration;
  h.levelManager->OfferReborn();
}

// The fall is handled before the countdown, so the frame that ends the freeze just sets the upward
// speed and movement starts in the next one. With a speed of 8, a gravity of -20 and a frame of
// 0.1 s, the first step has speed 6 and rises 0.6.
void HeroLife::DyingFrame() {
  PlayerController& h = hero_;
  if (h.isDieFalling) {
    h.playerVelocity.y += h.DieGravity * FrameTime();
    h.transform()->Translate(lp::Vector3(h.playerVelocity * FrameTime()));
  }
  if (h.DieFreezeTimeLeft > 0) {
    h.DieFreezeTimeLeft -= FrameTime();
    // Reborn refills this timer with isDying already false, so the check keeps a revived hero from
    // falling if the countdown runs out later.
    if (h.DieFreezeTimeLeft <= 0 && h.isDying) {
      h.isDieFalling = true;
      h.playerVelocity = {0, h.DieJumpVelocity};
    }
  }
}

void HeroLife::Reborn() {
  PlayerController& h = hero_;
  h.isDying = false;
  h.isMoveLeft = h.isMoveRight = false;
  h.SetAnimBool("isDying", false);
  SetAllLayers(kHeroLayer, kStompBoxLayer, kHeroLayer);
  h.playerVelocity = {0, 0};
  h.playerState = States::Normal;
  h.isDieFalling = false;
  h.DieFreezeTimeLeft = h.DieFreezeDuration;
  // Must follow SetAllLayers, which would otherwise overwrite the blinking layer with the hero's
  // usual one and leave the blinking without its layer.
  StartBlinking();
  h.levelManager->HideShootButton();
  h.SetSmallSize();
  h.CalculateRaySpacing();
}

// Both boxes are switched off here, unlike in FinalFreeze, where the hero still has a walk with
// ground checks ahead.
void HeroLife::Won() {
  PlayerController& h = hero_;
  h.isWonFrozen = true;
  h.boxColStompBox->SetEnabled(false);
  h.boxCol->SetEnabled(false);
  h.anim->SetFloat("walkSpeed", 0);
  EndInvincibility();
  h.SetAnimBool("isFading", true);
}

void HeroLife::FreezeOnPause() {
  hero_.SetAnimSpeed(0);
  hero_.isPauseFrozen = true;
}

void HeroLife::UnfreezeAfterPause() {
  hero_.SetAnimSpeed(1);
  hero_.isPauseFrozen = false;
}

// The foot trigger is looked up by name at each call, so the hero must keep a child called
// FootTrigger.
void HeroLife::SetAllLayers(int heroLayer, int stompLayer, int footLayer) {
  PlayerController& h = hero_;
  h.gameObject()->SetLayer(heroLayer);
  h.stompBox->SetLayer(stompLayer);
  h.gameObject()->FindChild("FootTrigger")->SetLayer(footLayer);
}

// ---- The final walk ----

void HeroLife::FinalFreeze() {
  PlayerController& h = hero_;
  h.isWonFrozen = true;
  h.playerVelocity.y = kFinalFreezeHop;
  h.anim->SetFloat("walkSpeed", 0);
  EndInvincibility();
  h.SetAnimBool("isBlinking", false);
  h.finalFreezeLeft = h.finalFreezeDur;
  h.levelManager->isFinalLerping = true;
}

void HeroLife::CheckEnded() {
  // StartFinalWalk clears isWonFrozen, so a repeated call does nothing.
  if (hero_.isWonFrozen) StartFinalWalk();
}

void HeroLife::StartFinalWalk() {
  PlayerController& h = hero_;
  h.isFinalwalking = true;
  h.isWonFrozen = false;
  h.levelManager->cameraMovable = true;
}

// If the stand runs out while the slide is still going, the test below isn't reached again, and
// the walk then waits for CheckEnded.
void HeroLife::FinalWalkFrame() {
  PlayerController& h = hero_;
  if (h.finalFreezeLeft > 0) {
    h.finalFreezeLeft -= FrameTime();
    // The stand never delays the walk: the slide's end starts it too. A walk that has
    // ended is not walked again, which would play the heart and its sound twice.
    if (h.finalFreezeLeft <= 0 && !h.levelManager->isFinalLerping && !finalWalkEnded_) StartFinalWalk();
  }
  if (!h.isFinalwalking) return;
  h.mover_.CheckGround();
  h.mover_.SetVerticalVelocity();
  h.mover_.SetPlayerMovement();
  h.mover_.Move();
  // Both flags are forced in each frame of the walk, so directions left by earlier input don't
  // last.
  h.isMoveLeft = false;
  h.isMoveRight = true;
  h.anim->SetFloat("walkSpeed", 1);
  assert(h.stopPos && h.heart && "a final level wires the hero's stopPos and heart");
  // A frame's step can carry the hero past the mark, so reaching or passing it both count.
  if (h.transform()->position().x >= h.stopPos->transform()->position().x) EndFinalWalk();
}

void HeroLife::EndFinalWalk() {
  PlayerController& h = hero_;
  h.isFinalwalking = false;
  finalWalkEnded_ = true;
  h.anim->SetFloat("walkSpeed", 0);
  h.isMoveRight = false;
  h.SetAnimBool("isWalking", false);
  h.heart->Play();
  h.SetAnimSpeed(0);
  h.gameSoundManager->Play("balloon");
}

}  // namespace leapling
