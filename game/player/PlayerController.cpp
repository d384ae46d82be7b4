/*
 * Runs the hero's frame and owns the state that his rule objects share. Awake finds the partners
 * in the scene and prepares pool, forms and rays before the first frame. Update then chooses by
 * the level's state: full play, only the invincibility countdowns, or the death motion. The view's
 * edges and the final walk follow in every state, and LateUpdate clamps the hero and moves the
 * camera.
 */
#include "game/player/PlayerController.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/enemies/Heart.h"
#include "game/level/LevelManager.h"
#include "game/progress/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"

namespace leapling {

namespace {
using GameStates = LevelManager::GameStates;
// The jumping animation is kept off this long at the start of a land level (s).
constexpr float kInitialNoJumpTime = 0.12f;
}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid. The
// numbers must match those of the enum.
const lp::EnumNames& PlayerController::PlayerStatesNames() {
  static const lp::EnumNames names = {
      {"Normal", 1}, {"Normal2Super", 2}, {"Super", 3}, {"Super2Normal", 4}};
  return names;
}

// The strings are the field names seen from outside and must stay as they are even if a member is
// renamed. Running values such as timers and `playerVelocity` are listed beside the settings.
// `bounds`, the ray spacings, `raycastOrigins`, `effects_` and `wasPlaying_` are not, as the code
// works them out itself.
void PlayerController::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("anim", anim);
  v.Field("boxCol", boxCol);
  v.Field("boxColStompBox", boxColStompBox);
  v.Field("gameManager", gameManager);
  v.Field("levelManager", levelManager);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("stompBox", stompBox);
  v.Field("mainCam", mainCam);
  v.Field("isDying", isDying);
  v.Field("isTransitionFrozen", isTransitionFrozen);
  v.Field("isPauseFrozen", isPauseFrozen);
  v.Field("isWonFrozen", isWonFrozen);
  v.Field("isInvincible", isInvincible);
  v.Field("isInvincibleEnding", isInvincibleEnding);
  v.Field("InvincibleDuration", InvincibleDuration);
  v.Field("InvincibleTimeLeft", InvincibleTimeLeft);
  v.Field("initialNoJumpTime", initialNoJumpTime);
  v.Field("HurtInvincibleDuration", HurtInvincibleDuration);
  v.Field("HurtInvincibleTimeLeft", HurtInvincibleTimeLeft);
  v.Field("CannotKnockBlockDuration", CannotKnockBlockDuration);
  v.Field("CannotKnockBlockTimeLeft", CannotKnockBlockTimeLeft);
  v.Enum("playerState", playerState, PlayerStatesNames());
  v.Field("TransitDuration", TransitDuration);
  v.Field("TransitTimeLeft", TransitTimeLeft);
  v.Field("gravity", gravity);
  v.Field("playerVelocity", playerVelocity);
  v.Field("newVelocity", newVelocity);
  v.Field("deltaPosition", deltaPosition);
  v.Field("anyHit", anyHit);
  v.Field("isMoveLeft", isMoveLeft);
  v.Field("isMoveRight", isMoveRight);
  v.Field("lastMoveLeft", lastMoveLeft);
  v.Field("moveRightVector", moveRightVector);
  v.Field("moveLeftVector", moveLeftVector);
  v.Field("maxMoveSpeed", maxMoveSpeed);
  v.Field("initialMoveSpeed", initialMoveSpeed);
  v.Field("accRate", accRate);
  v.Field("maxFallSpeed", maxFallSpeed);
  v.Field("jumpSpeed", jumpSpeed);
  v.Field("JumpButtonPressed", JumpButtonPressed);
  v.Field("earlyJumpEndModifier", earlyJumpEndModifier);
  v.Field("CoyoteDuration", CoyoteDuration);
  v.Field("CoyoteTimeLeft", CoyoteTimeLeft);
  v.Field("JumpBufferDuration", JumpBufferDuration);
  v.Field("JumpBufferTimeLeft", JumpBufferTimeLeft);
  v.Field("directionX", directionX);
  v.Field("directionY", directionY);
  v.Field("rayLength", rayLength);
  v.Field("horizontalRayCount", horizontalRayCount);
  v.Field("verticalRayCount", verticalRayCount);
  v.Field("raycastOrigin", raycastOrigin);
  v.Field("rayOrigin", rayOrigin);
  v.Field("hit", hit);
  v.Field("collisionMask", collisionMask);
  v.Field("bottomCollisionMask", bottomCollisionMask);
  v.Field("isInWater", isInWater);
  v.Field("SwimJumpModifier", SwimJumpModifier);
  v.Field("WaterGravityModifier", WaterGravityModifier);
  v.Field("maxSwimSpeedWater", maxSwimSpeedWater);
  v.Field("WaterWalkSpeedModifier", WaterWalkSpeedModifier);
  v.Field("maxFallSpeedWater", maxFallSpeedWater);
  // The ground check and each shot dereference these markers without a null test, so they are
  // declared as required, as is the template.
  v.Required("groundCheck", groundCheck);
  v.Field("CollisionRadius", CollisionRadius);
  v.Field("WhatIsGround", WhatIsGround);
  v.Field("isGrounded", isGrounded);
  v.Field("leftViewportVector3", leftViewportVector3);
  v.Field("rightViewportVector3", rightViewportVector3);
  v.Field("leftVector3", leftVector3);
  v.Field("rightVector3", rightVector3);
  v.Field("newCamPos", newCamPos);
  v.Field("viewportmid", viewportmid);
  v.Field("moveCameraPosition", moveCameraPosition);
  // With 0 the pool is empty, and a shot only plays its sound and starts the gap.
  v.Field("projectileCount", projectileCount, lp::FieldRange{0, 64});
  v.Required("projectile", projectile);
  v.Field("projectiles", projectiles);
  v.Required("projectileSpawnPos", projectileSpawnPos);
  v.Field("ShootGapDuration", ShootGapDuration);
  v.Field("ShootGapTimeLeft", ShootGapTimeLeft);
  v.Field("DieFreezeDuration", DieFreezeDuration);
  v.Field("DieFreezeTimeLeft", DieFreezeTimeLeft);
  v.Field("DieJumpVelocity", DieJumpVelocity);
  v.Field("DieGravity", DieGravity);
  v.Field("isDieFalling", isDieFalling);
  v.Field("finalFreezeDur", finalFreezeDur);
  v.Field("finalFreezeLeft", finalFreezeLeft);
  v.Field("stopPos", stopPos);
  v.Field("isFinalwalking", isFinalwalking);
  v.Field("heart", heart);
  v.Field("superOffsetX", superOffsetX);
  v.Field("superOffsetY", superOffsetY);
  v.Field("superSizeX", superSizeX);
  v.Field("superSizeY", superSizeY);
  v.Field("smallOffsetX", smallOffsetX);
  v.Field("smallOffsetY", smallOffsetY);
  v.Field("smallSizeX", smallSizeX);
  v.Field("smallSizeY", smallSizeY);
  v.Field("vector2Storer", vector2Storer);
  v.Field("isTest", isTest);
}

// ---- creation ----

void PlayerController::Awake() {
  // Set here whatever the fields held before. The time counts down in playing frames only, and on
  // land it keeps the jumping animation off until it has run out.
  initialNoJumpTime = kInitialNoJumpTime;
  isTest = true;
  lp::World& w = *world();
  anim = GetComponent<lp::Animator>();
  boxCol = GetComponent<lp::BoxCollider2D>();
  myTransform = transform();
  stompBox = gameObject()->FindChild("StompBox");
  boxColStompBox = stompBox ? stompBox->GetComponent<lp::BoxCollider2D>() : nullptr;
  levelManager = w.FindObjectOfType<LevelManager>();
  lp::GameObject* sounds = w.Find("GameSoundManager");
  gameSoundManager = sounds ? sounds->GetComponent<GameSoundManager>() : nullptr;
  lp::GameObject* store = w.Find("GameManager");
  // The store is first asked for through its own lookup; the object found by name serves only when
  // that gives nothing.
  gameManager = GameManager::InstanceIn(w);
  if (!gameManager && store) gameManager = store->GetComponent<GameManager>();
  mainCam = lp::Camera::MainIn(w);
  lp::GameObject* picture = gameObject()->FindChild("Sprite");
  effects_ = picture ? picture->GetComponent<lp::Animator>() : nullptr;
  // The frame code uses these pointers without null tests, so an incomplete hero or shell is
  // stopped here. Asserts vanish when NDEBUG is defined.
  assert(anim && effects_ && boxCol && boxColStompBox && gameObject()->FindChild("FootTrigger") &&
         "the hero is animated (also his picture, the child Sprite), has a body collider and the children "
         "StompBox and FootTrigger");
  assert(levelManager && gameSoundManager && gameManager && mainCam &&
         "the hero plays in a level shell (level controller, sound player, store, camera)");

  shooting_.MakePool();
  forms_.SetUp();
  // Must follow the forms' set-up, since the spacing is measured from the body collider as it is
  // at this moment.
  CalculateRaySpacing();

  // Copied once from the level; the movement rules read the hero's own flag from then on.
  isInWater = levelManager->isWater;
  anim->SetBool("isInWater", isInWater);
  if (isInWater) {
    SetAnimBool("isJumping", true);
  } else {
    // On land the hero starts as if he had just touched the floor, so he is not shown jumping
    // before his first move. In water the jumping pose is the starting one.
    anyHit = true;
    SetAnimBool("isJumping", false);
  }
}

// ---- the frame ----

void PlayerController::Update() {
  if (lp::Input::GetKeyDown(lp::Key::A)) lp::Device::SaveScreenshot("SomeLevel.png");
  // Taken before the frame's work. A form change that begins during PlayingFrame still leaves this
  // frame counted as a playing one, and the next frame is the first that is not.
  bool playing = LevelIs(GameStates::InGame) && !isTransitionFrozen;
  if (LevelIs(GameStates::InGame)) {
    if (!isTransitionFrozen) PlayingFrame(!wasPlaying_);
    // Runs during the freeze as well, so a form change goes on while the hero's motion stands
    // still.
    DetectTransition();
  } else if (LevelIs(GameStates::Winning)) {
    // In Winning there is no movement, gravity or ground check; only these two countdowns go on.
    DetectInvincibility();
    DetectHurtInvincibility();
  } else if (LevelIs(GameStates::Dying)) {
    life_.DyingFrame();
  }
  wasPlaying_ = playing;
  // Done in every state, because the clamp in LateUpdate also runs in every state and needs this
  // frame's edges.
  view_.TakeViewEdges();
  life_.FinalWalkFrame();
}

// The order matters: the ground check feeds the jump rules and the water speed cap, the jump and
// gravity shape the vertical speed, and Move comes last so that it uses the finished velocity.
// `resumed` is true in the first playing frame after one that was not, the level's very first
// included, as `wasPlaying_` starts false.
void PlayerController::PlayingFrame(bool resumed) {
  float dt = lp::Time::deltaTime();
  if (initialNoJumpTime > 0) initialNoJumpTime -= dt;
  mover_.CheckGround();
  if (resumed) input_.FollowHeld(isTest);
  // Needs the fresh `isGrounded`, so it cannot move above CheckGround.
  jump_.AfterGroundCheck();
  if (isTest) input_.DetectKeyPress();
  mover_.SetVerticalVelocity();
  mover_.SetPlayerMovement();
  DetectInvincibility();
  DetectHurtInvincibility();
  if (CannotKnockBlockTimeLeft > 0) CannotKnockBlockTimeLeft -= dt;
  // The gap shrinks only in playing frames: with 0.3 s set and a form change after 0.1 s, 0.2 s
  // are still left when play goes on. The last step may take it a little below zero, which is why
  // MayShoot tests for <= 0 and not for 0.
  if (ShootGapTimeLeft > 0) ShootGapTimeLeft -= dt;
  mover_.Move();
}

// Both controllers get the same value so that body and picture effects stay in step. Setting only
// `anim` leaves the effects unaware, as Awake does with "isInWater".
void PlayerController::SetAnimBool(const char* name, bool value) {
  anim->SetBool(name, value);
  effects_->SetBool(name, value);
}

// Stopping just one controller would let the other run on during a hold, so the speed is set on
// both.
void PlayerController::SetAnimSpeed(float speed) {
  anim->SetSpeed(speed);
  effects_->SetSpeed(speed);
}

}  // namespace leapling
