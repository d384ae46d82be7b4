#include "game/player/PlayerController.h"

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/progress/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"

namespace leapling {

namespace {
using GameStates = LevelManager::GameStates;

constexpr float kInitialNoJumpTime = 0.12f;
// The hero is kept this far inside the view's edges (units).
constexpr float kViewEdgeMargin = 0.52f;
// A downward ray this short means the hero stands on what it hit (units).
constexpr float kStandingRayLength = 0.029f;
constexpr float kStompBoxExtraHeight = 0.01f;
constexpr int kHeroLayer = 8;
constexpr int kBlinkingLayer = 9;
constexpr int kStompBoxLayer = 10;
constexpr int kOutOfPlayLayer = 16;

float FrameTime() { return lp::Time::deltaTime(); }
}  // namespace

const lp::EnumNames& PlayerController::PlayerStatesNames() {
  static const lp::EnumNames names = {
      {"Normal", 1}, {"Normal2Super", 2}, {"Super", 3}, {"Super2Normal", 4}};
  return names;
}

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
  v.Field("groundCheck", groundCheck);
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
  v.Field("projectileCount", projectileCount);
  v.Field("projectile", projectile);
  v.Field("projectiles", projectiles);
  v.Field("projectileSpawnPos", projectileSpawnPos);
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
  initialNoJumpTime = kInitialNoJumpTime;
  isTest = true;
  lp::World& w = *world();
  anim = GetComponent<lp::Animator>();
  boxCol = GetComponent<lp::BoxCollider2D>();
  myTransform = transform();
  if (lp::Transform* child = transform()->Find("StompBox")) {
    stompBox = child->gameObject();
    boxColStompBox = stompBox->GetComponent<lp::BoxCollider2D>();
  }
  levelManager = w.FindObjectOfType<LevelManager>();
  if (lp::GameObject* g = w.Find("GameSoundManager")) gameSoundManager = g->GetComponent<GameSoundManager>();
  gameManager = GameManager::instance;
  if (!gameManager)
    if (lp::GameObject* g = w.Find("GameManager")) gameManager = g->GetComponent<GameManager>();
  mainCam = lp::Camera::MainIn(w);

  SetUpForm();
  CalculateRaySpacing();

  isInWater = levelManager && levelManager->isWater;
  if (anim) anim->SetBool("isInWater", isInWater);
  if (isInWater) {
    SetAnimBool("isJumping", true);
  } else {
    anyHit = true;
    SetAnimBool("isJumping", false);
  }
}

void PlayerController::SetUpForm() {
  if (gameManager && gameManager->superPlayer) {
    playerState = PlayerStates::Super;
    if (levelManager) levelManager->ShowShootButton();
  } else if (levelManager) {
    levelManager->HideShootButton();
  }
  if (playerState == PlayerStates::Normal) SetSmallSize();
  else SetSuperSize();
  if (anim)
    anim->Play(playerState == PlayerStates::Super ? "player_defaultskin_super_resting"
                                                  : "player_defaultskin_normal_resting");
}

// ---- the frame ----

void PlayerController::Update() {
  if (lp::Input::GetKeyDown(lp::Key::A)) lp::Device::SaveScreenshot("SomeLevel.png");
  if (LevelIs(GameStates::InGame)) {
    if (!isTransitionFrozen) PlayingFrame();
    DetectTransition();
  } else if (LevelIs(GameStates::Winning)) {
    DetectInvincibility();
    DetectHurtInvincibility();
  } else if (LevelIs(GameStates::Dying)) {
    DyingFrame();
  }
  TakeViewEdges();
}

void PlayerController::PlayingFrame() {
  if (initialNoJumpTime > 0) initialNoJumpTime -= FrameTime();
  CheckGround();
  if (isTest) DetectKeyPress();
  SetVerticalVelocity();
  SetPlayerMovement();
  DetectInvincibility();
  DetectHurtInvincibility();
  if (CannotKnockBlockTimeLeft > 0) CannotKnockBlockTimeLeft -= FrameTime();
  if (ShootGapTimeLeft > 0) ShootGapTimeLeft -= FrameTime();
  Move();
}

void PlayerController::DyingFrame() {
  if (isDieFalling) {
    playerVelocity.y += DieGravity * FrameTime();
    transform()->Translate(lp::Vector3(playerVelocity * FrameTime()));
  }
  if (DieFreezeTimeLeft > 0) {
    DieFreezeTimeLeft -= FrameTime();
    if (DieFreezeTimeLeft <= 0 && isDying) {
      isDieFalling = true;
      playerVelocity = {0, DieJumpVelocity};
    }
  }
}

void PlayerController::LateUpdate() {
  ClampToView();
  if (levelManager && levelManager->cameraMovable) MoveCamera();
}

bool PlayerController::LevelIs(GameStates state) const { return levelManager && levelManager->gameState == state; }

// ---- input ----

void PlayerController::DetectKeyPress() {
  using lp::Input;
  using lp::Key;
  if (isTransitionFrozen) return;
  if (Input::GetKeyDown(Key::Right)) SetIsMoveRight();
  if (Input::GetKeyDown(Key::Left)) SetIsMoveLeft();
  if (Input::GetKeyUp(Key::Right)) SetNotMoveRight();
  if (Input::GetKeyUp(Key::Left)) SetNotMoveLeft();
  if (Input::GetKeyDown(Key::Space) && (isInWater || isGrounded)) JumpButtonDown();
  if (Input::GetKeyUp(Key::Space)) JumpButtonUp();
}

void PlayerController::SetIsMoveRight() {
  isMoveLeft = false;
  isMoveRight = true;
}
void PlayerController::SetNotMoveRight() { isMoveRight = false; }
void PlayerController::SetIsMoveLeft() {
  isMoveLeft = true;
  isMoveRight = false;
}
void PlayerController::SetNotMoveLeft() { isMoveLeft = false; }

void PlayerController::JumpButtonDown() {
  if (!LevelIs(GameStates::InGame) || isTransitionFrozen || JumpButtonPressed) return;
  if (isInWater) {
    playerVelocity.y = jumpSpeed * SwimJumpModifier;
    SetAnimBool("isSwimming", true);
    JumpButtonPressed = true;
  } else if (isGrounded) {
    JumpButtonPressed = true;
    playerVelocity.y = jumpSpeed;
    if (gameSoundManager) gameSoundManager->Play("playerJumps");
  }
}

void PlayerController::JumpButtonUp() {
  if (playerVelocity.y > 0 && !isInWater) playerVelocity.y *= earlyJumpEndModifier;
  JumpButtonPressed = false;
}

void PlayerController::NotSwimming() { SetAnimBool("isSwimming", false); }

// ---- velocity ----

void PlayerController::SetVerticalVelocity() {
  if (isInWater) {
    playerVelocity.y += gravity * FrameTime() * WaterGravityModifier;
    if (playerVelocity.y < maxFallSpeedWater) playerVelocity.y = maxFallSpeedWater;
  } else {
    playerVelocity.y += gravity * FrameTime();
    if (playerVelocity.y < maxFallSpeed) playerVelocity.y = maxFallSpeed;
  }
}

float PlayerController::WaterSpeedCap() const {
  return isGrounded ? maxSwimSpeedWater * WaterWalkSpeedModifier : maxSwimSpeedWater;
}

void PlayerController::SetPlayerMovement() {
  if (isDying) return;
  float& vx = playerVelocity.x;
  if (isMoveRight) {
    lastMoveLeft = false;
    transform()->SetLocalScale(moveRightVector);
    if (vx <= initialMoveSpeed) vx = initialMoveSpeed;
    if (isInWater) {
      float cap = WaterSpeedCap();
      if (vx < cap) vx += accRate * FrameTime();
      if (vx > cap) vx = cap;
    } else if (vx < maxMoveSpeed) {
      vx = std::min(vx + accRate * FrameTime(), maxMoveSpeed);
    }
    SetAnimBool("isWalking", true);
  } else if (isMoveLeft) {
    lastMoveLeft = true;
    transform()->SetLocalScale(moveLeftVector);
    if (vx >= -initialMoveSpeed) vx = -initialMoveSpeed;
    if (transform()->position().x > leftViewportVector3.x + kViewEdgeMargin) {
      float cap = isInWater ? WaterSpeedCap() : maxMoveSpeed;
      if (vx > -cap) vx = std::max(vx - accRate * FrameTime(), -cap);
    }
    SetAnimBool("isWalking", true);
  } else {
    if (vx == 0) SetAnimBool("isWalking", false);
    if ((lastMoveLeft && vx < 0) || (!lastMoveLeft && vx > 0)) vx = 0;
  }
}

// ---- ray-cast motion ----

void PlayerController::CalculateRaySpacing() {
  if (!boxCol) return;
  bounds = boxCol->bounds();
  bounds.Expand(-2 * skinWidth);
  horizontalRayCount = std::max(horizontalRayCount, 2);
  verticalRayCount = std::max(verticalRayCount, 2);
  horizontalRaySpacing = bounds.size().y / static_cast<float>(horizontalRayCount - 1);
  verticalRaySpacing = bounds.size().x / static_cast<float>(verticalRayCount - 1);
}

void PlayerController::UpdateRaycastOrigins() {
  bounds = boxCol->bounds();
  bounds.Expand(-2 * skinWidth);
  raycastOrigins.bottomLeft = bounds.min();
  raycastOrigins.bottomRight = {bounds.max().x, bounds.min().y};
  raycastOrigins.topLeft = {bounds.min().x, bounds.max().y};
  raycastOrigins.topRight = bounds.max();
}

void PlayerController::Move() {
  if (!boxCol) return;
  UpdateRaycastOrigins();
  deltaPosition = lp::Vector3(playerVelocity * FrameTime());
  if (deltaPosition.x != 0) HorizontalCollisions();
  if (deltaPosition.y != 0) VerticalCollisions();
  transform()->Translate(deltaPosition);
}

bool PlayerController::CastRay(lp::Vector2 origin, lp::Vector2 direction, lp::LayerMask mask, float* distance) {
  lp::RaycastHit2D result = lp::Physics2D::Raycast(origin, direction, rayLength, mask);
  hit = static_cast<bool>(result);
  if (hit) *distance = result.distance;
  return hit;
}

void PlayerController::HorizontalCollisions() {
  directionX = lp::Sign(deltaPosition.x);
  rayLength = std::fabs(deltaPosition.x) + skinWidth;
  for (int i = 0; i < horizontalRayCount; ++i) {
    rayOrigin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    rayOrigin.y += horizontalRaySpacing * static_cast<float>(i);
    float distance = 0;
    if (CastRay(rayOrigin, {directionX, 0}, collisionMask, &distance)) {
      deltaPosition.x = (distance - skinWidth) * directionX;
      rayLength = distance;
      playerVelocity.x = 0;
    }
  }
}

void PlayerController::VerticalCollisions() {
  directionY = lp::Sign(deltaPosition.y);
  anyHit = false;
  rayLength = std::fabs(deltaPosition.y) + skinWidth;
  lp::LayerMask mask = HurtInvincibleTimeLeft > 0 ? collisionMask : bottomCollisionMask;
  for (int i = 0; i < verticalRayCount; ++i) {
    rayOrigin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    rayOrigin.x += verticalRaySpacing * static_cast<float>(i) + deltaPosition.x;
    float distance = 0;
    if (CastRay(rayOrigin, {0, directionY}, mask, &distance)) {
      anyHit = true;
      deltaPosition.y = (distance - skinWidth) * directionY;
      rayLength = distance;
      playerVelocity.y = 0;
    }
  }
  bool standing = rayLength <= kStandingRayLength && directionY != 1 && anyHit;
  SetAnimBool("isJumping", !(standing || (!isInWater && initialNoJumpTime > 0)));
}

void PlayerController::CheckGround() {
  lp::Vector2 at = groundCheck ? groundCheck->transform()->position().xy() : transform()->position().xy();
  isGrounded = lp::Physics2D::OverlapCircle(at, CollisionRadius, WhatIsGround) != nullptr;
}

// ---- view and camera ----

void PlayerController::TakeViewEdges() {
  if (!mainCam) return;
  leftViewportVector3 = mainCam->ViewportToWorldPoint(leftVector3);
  rightViewportVector3 = mainCam->ViewportToWorldPoint(rightVector3);
}

void PlayerController::ClampToView() {
  lp::Vector3 p = transform()->position();
  float left = leftViewportVector3.x + kViewEdgeMargin;
  float right = rightViewportVector3.x - kViewEdgeMargin;
  if (p.x >= left && p.x <= right) return;
  transform()->SetPosition({p.x < left ? left : right, p.y, 0});
  playerVelocity.x = 0;
}

void PlayerController::MoveCamera() {
  if (!mainCam) return;
  viewportmid = mainCam->ViewportToWorldPoint(lp::Vector3(moveCameraPosition)).xy();
  float heroX = transform()->position().x;
  if (heroX <= viewportmid.x) return;
  lp::Transform* cam = mainCam->transform();
  newCamPos = cam->position();
  newCamPos.x += heroX - viewportmid.x;
  cam->SetPosition(newCamPos);
}

// ---- forms and life ----

void PlayerController::SetColliderShape(float offsetX, float offsetY, float sizeX, float sizeY) {
  if (boxCol) {
    boxCol->SetOffset({offsetX, offsetY});
    boxCol->SetSize({sizeX, sizeY});
  }
  if (boxColStompBox) {
    boxColStompBox->SetOffset({offsetX, offsetY});
    boxColStompBox->SetSize({sizeX, sizeY + kStompBoxExtraHeight});
  }
}

void PlayerController::SetSmallSize() { SetColliderShape(smallOffsetX, smallOffsetY, smallSizeX, smallSizeY); }
void PlayerController::SetSuperSize() { SetColliderShape(superOffsetX, superOffsetY, superSizeX, superSizeY); }

void PlayerController::SetLevelTimerRunning(bool running) {
  if (levelManager) levelManager->GameSecLeftRunning = running;
}

void PlayerController::StartBlinking() {
  gameObject()->SetLayer(kBlinkingLayer);
  SetAnimBool("isBlinking", true);
  HurtInvincibleTimeLeft = HurtInvincibleDuration;
}

void PlayerController::GotHit() {
  if (playerState == PlayerStates::Normal) {
    Starts_Dying();
  } else if (playerState == PlayerStates::Super) {
    Degrade();
    if (gameSoundManager) gameSoundManager->Play("TransitDown");
  }
}

void PlayerController::StartFormChange(PlayerStates changing, const char* animParameter) {
  SetLevelTimerRunning(false);
  playerState = changing;
  isTransitionFrozen = true;
  SetAnimBool(animParameter, true);
  TransitTimeLeft = TransitDuration;
  if (levelManager) levelManager->FreezeAllObjectsTransition();
}

void PlayerController::UpgradeToSuper() {
  StartFormChange(PlayerStates::Normal2Super, "isTransitingSuper");
  if (gameManager) gameManager->PlayerToSuper();
  if (levelManager) levelManager->ShowShootButton();
  SetSuperSize();
  CalculateRaySpacing();
}

void PlayerController::Degrade() {
  StartFormChange(PlayerStates::Super2Normal, "isTransitingNormal");
  StartBlinking();
  if (gameManager) gameManager->PlayerToNormal();
  if (levelManager) levelManager->HideShootButton();
  SetSmallSize();
  CalculateRaySpacing();
}

void PlayerController::SetInvincible() {
  isInvincible = true;
  SetAnimBool("isInvincible", true);
  InvincibleTimeLeft = InvincibleDuration;
}

void PlayerController::EndInvincibility() {
  isInvincible = false;
  isInvincibleEnding = false;
  SetAnimBool("isInvincible", false);
  SetAnimBool("isInvincibleEnding", false);
}

void PlayerController::Starts_Dying() {
  if (gameSoundManager) {
    gameSoundManager->Stop();
    gameSoundManager->Play("playerDies");
  }
  isDying = true;
  SetLevelTimerRunning(false);
  if (levelManager) levelManager->gameState = GameStates::Dying;
  EndInvincibility();
  SetAnimBool("isBlinking", false);
  SetAnimBool("isDying", true);
  SetAllLayers(kOutOfPlayLayer, kOutOfPlayLayer, kOutOfPlayLayer);
  DieFreezeTimeLeft = DieFreezeDuration;
}

void PlayerController::Reborn() {
  isDying = false;
  isMoveLeft = isMoveRight = false;
  SetAnimBool("isDying", false);
  SetAllLayers(kHeroLayer, kStompBoxLayer, kHeroLayer);
  playerVelocity = {0, 0};
  playerState = PlayerStates::Normal;
  isDieFalling = false;
  DieFreezeTimeLeft = DieFreezeDuration;
  StartBlinking();
  if (levelManager) levelManager->HideShootButton();
  SetSmallSize();
  CalculateRaySpacing();
}

void PlayerController::Won() {
  isWonFrozen = true;
  if (boxColStompBox) boxColStompBox->SetEnabled(false);
  if (boxCol) boxCol->SetEnabled(false);
  if (anim) anim->SetFloat("walkSpeed", 0);
  EndInvincibility();
  SetAnimBool("isFading", true);
}

void PlayerController::FreezeOnPause() {
  if (anim) anim->speed = 0;
  isPauseFrozen = true;
}

void PlayerController::UnfreezeAfterPause() {
  if (anim) anim->speed = 1;
  isPauseFrozen = false;
}

void PlayerController::SetAllLayers(int heroLayer, int stompLayer, int footLayer) {
  gameObject()->SetLayer(heroLayer);
  if (stompBox) stompBox->SetLayer(stompLayer);
  if (lp::Transform* foot = transform()->Find("FootTrigger")) foot->gameObject()->SetLayer(footLayer);
}

void PlayerController::DetectTransition() {
  if (TransitTimeLeft > 0) TransitTimeLeft -= FrameTime();
  if (TransitTimeLeft > 0) return;
  if (playerState == PlayerStates::Super2Normal) {
    playerState = PlayerStates::Normal;
    SetAnimBool("isTransitingNormal", false);
  } else if (playerState == PlayerStates::Normal2Super) {
    playerState = PlayerStates::Super;
    SetAnimBool("isTransitingSuper", false);
  } else {
    return;
  }
  isTransitionFrozen = false;
  if (levelManager) levelManager->UnfreezeAllObjectsTransition();
  SetLevelTimerRunning(true);
}

void PlayerController::DetectInvincibility() {
  if (InvincibleTimeLeft > 0) {
    InvincibleTimeLeft -= FrameTime();
    if (InvincibleTimeLeft <= 0) {
      EndInvincibility();
      // Off and on again, so that whatever overlaps the hero touches it anew.
      if (boxCol) {
        boxCol->SetEnabled(false);
        boxCol->SetEnabled(true);
      }
    }
  }
  if (InvincibleTimeLeft < 1.99f && isInvincible && !isInvincibleEnding) {
    isInvincibleEnding = true;
    SetAnimBool("isInvincibleEnding", true);
  }
}

void PlayerController::DetectHurtInvincibility() {
  if (HurtInvincibleTimeLeft <= 0) return;
  HurtInvincibleTimeLeft -= FrameTime();
  if (HurtInvincibleTimeLeft > 0) return;
  SetAnimBool("isBlinking", false);
  if (gameObject()->layer() == kBlinkingLayer) gameObject()->SetLayer(kHeroLayer);
}

void PlayerController::SetAnimBool(const char* name, bool value) {
  if (anim) anim->SetBool(name, value);
}

}  // namespace leapling
