#pragma once
// The hero: input flags, kinematic motion with ray-cast collision, jumping and swimming,
// the ground check, the clamp to the visible part of the level and the camera that
// follows him to the right. The hero does not use the physics dynamics: each playing
// frame it builds a velocity, turns it into a displacement, shortens that with ray casts
// against the level and sets its position.
//
// One per level scene, on the object tagged "Player", with the children "StompBox"
// (a second box collider) and "FootTrigger" (a trigger under the feet, tagged
// "Player_Foot"). Units: world units (1 tile), seconds.
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "platform/core/Component.h"


namespace lp {
class Animator;
class BoxCollider2D;
class Camera;
}  // namespace lp

namespace leapling {

class GameManager;

class GameSoundManager;

class PlayerController : public lp::Component {
  LP_COMPONENT(PlayerController)

 public:
  // The hero's form; the values are fixed.
  enum class PlayerStates { Normal = 1, Normal2Super = 2, Super = 3, Super2Normal = 4 };
  static const lp::EnumNames& PlayerStatesNames();

  // The four corners of the body collider's bounds shrunk by the skin width.
  struct RaycastOrigin {
    lp::Vector2 topLeft, topRight, bottomLeft, bottomRight;
  };

  static constexpr float skinWidth = 0.001f;

  // Taken on creation.
  lp::Animator* anim = nullptr;
  lp::BoxCollider2D* boxCol = nullptr;
  lp::BoxCollider2D* boxColStompBox = nullptr;
  lp::Transform* myTransform = nullptr;
  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  lp::GameObject* stompBox = nullptr;
  lp::Camera* mainCam = nullptr;

  bool isDying = false;
  bool isTransitionFrozen = false;
  bool isPauseFrozen = false;
  bool isWonFrozen = false;
  bool isInvincible = false;
  bool isInvincibleEnding = false;
  float InvincibleDuration = 0, InvincibleTimeLeft = 0;      // s
  float initialNoJumpTime = 0;                               // s; 0.12 on creation
  float HurtInvincibleDuration = 0, HurtInvincibleTimeLeft = 0;  // s
  float CannotKnockBlockDuration = 0, CannotKnockBlockTimeLeft = 0;  // s
  PlayerStates playerState = PlayerStates::Normal;
  float TransitDuration = 0, TransitTimeLeft = 0;  // s
  float gravity = -50;                             // units/s², negative
  lp::Vector2 playerVelocity;                      // units/s; others write its y
  lp::Vector2 newVelocity;
  lp::Vector3 deltaPosition;                       // units, this frame
  bool anyHit = false;
  bool isMoveLeft = false, isMoveRight = false;
  bool lastMoveLeft = false;
  lp::Vector3 moveRightVector{1, 1, 1};
  lp::Vector3 moveLeftVector{-1, 1, 1};
  float maxMoveSpeed = 8;       // units/s
  float initialMoveSpeed = 2;   // units/s
  float accRate = 12;           // units/s²
  float maxFallSpeed = -20;     // units/s, negative
  float jumpSpeed = 18;         // units/s
  bool JumpButtonPressed = false;
  float earlyJumpEndModifier = 0.5f;
  float directionX = 1, directionY = 1;
  float rayLength = 0;
  int horizontalRayCount = 4;  // at least 2
  int verticalRayCount = 3;    // at least 2
  lp::Bounds bounds;
  lp::Vector2 raycastOrigin, rayOrigin;
  bool hit = false;  // the last ray hit something
  lp::LayerMask collisionMask;
  lp::LayerMask bottomCollisionMask;
  bool isInWater = false;
  float SwimJumpModifier = 0.4f;
  float WaterGravityModifier = 0.3f;
  float maxSwimSpeedWater = 4;       // units/s
  float WaterWalkSpeedModifier = 0.5f;
  float maxFallSpeedWater = -3;      // units/s, negative

  // Fireballs (the pool and the gap between shots).
  int projectileCount = 10;
  lp::GameObject* projectile = nullptr;  // template
  std::vector<lp::GameObject*> projectiles;
  lp::GameObject* projectileSpawnPos = nullptr;
  float ShootGapDuration = 0, ShootGapTimeLeft = 0;  // s

  // The death jump.
  float DieFreezeDuration = 0.5f, DieFreezeTimeLeft = 0;  // s
  float DieJumpVelocity = 15;  // units/s
  float DieGravity = -40;      // units/s², negative
  bool isDieFalling = false;

  // The final walk of the last level.
  float finalFreezeDur = 0, finalFreezeLeft = 0;  // s
  lp::GameObject* stopPos = nullptr;
  bool isFinalwalking = false;
  lp::GameObject* heart = nullptr;

  // Body collider shapes of the two forms (offset and size, units).
  float superOffsetX = 0.04f, superOffsetY = 0.9f, superSizeX = 0.6f, superSizeY = 1.8f;
  float smallOffsetX = 0.04f, smallOffsetY = 0.65f, smallSizeX = 0.6f, smallSizeY = 1.3f;
  lp::Vector2 vector2Storer;

  bool isTest = false;  // the keyboard is polled; set on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Input operations: the on-screen button relays and the keyboard.
  void SetIsMoveRight();
  void SetNotMoveRight();
  void SetIsMoveLeft();
  void SetNotMoveLeft();
  // Starts a jump (on the ground, in play) or a swim stroke (in water).
  void JumpButtonDown();
  // Ends a rising jump early; works in every state.
  void JumpButtonUp();
  // Called by the end of the swim-stroke animation.
  void NotSwimming();
  // The shoot button. Fireballs are not built yet: both do nothing so far.
  void ShootButtonDown() {}
  void ShootButtonUp() {}

  // After every change of the body collider's shape.
  void CalculateRaySpacing();
  void SetPlayerMovement();

  // Forms and life.
  void GotHit();
  void UpgradeToSuper();
  void Degrade();
  void SetInvincible();
  // The hero dies: the level goes to Dying, the hero hangs still, jumps and falls.
  void Starts_Dying();
  void Reborn();
  void Won();
  void FreezeOnPause();       // animation stopped; isPauseFrozen
  void UnfreezeAfterPause();  // animation running again
  void FreezeOnTransition() { isTransitionFrozen = true; }
  void UnfreezeAfterTransition() { isTransitionFrozen = false; }
  void SetSmallSize();
  void SetSuperSize();
  void DetectTransition();
  void DetectInvincibility();
  void DetectHurtInvincibility();

  bool grounded() const { return isGrounded; }
  lp::GameObject* groundCheckMarker() const { return groundCheck; }

 private:
  void PlayingFrame();
  void DyingFrame();
  void DetectKeyPress();
  void SetVerticalVelocity();
  void UpdateRaycastOrigins();
  void Move();
  void HorizontalCollisions();
  void VerticalCollisions();
  void CheckGround();
  void TakeViewEdges();
  void ClampToView();
  void MoveCamera();
  void SetAnimBool(const char* name, bool value);
  void SetAllLayers(int heroLayer, int stompLayer, int footLayer);
  void SetColliderShape(float offsetX, float offsetY, float sizeX, float sizeY);
  void SetUpForm();
  void SetLevelTimerRunning(bool running);
  void StartFormChange(PlayerStates changing, const char* animParameter);
  void StartBlinking();
  void EndInvincibility();
  bool CastRay(lp::Vector2 origin, lp::Vector2 direction, lp::LayerMask mask, float* distance);
  float WaterSpeedCap() const;
  bool LevelIs(LevelManager::GameStates state) const;

  float horizontalRaySpacing = 0, verticalRaySpacing = 0;
  RaycastOrigin raycastOrigins;
  lp::GameObject* groundCheck = nullptr;
  float CollisionRadius = 0.1f;
  lp::LayerMask WhatIsGround;
  bool isGrounded = false;
  lp::Vector3 leftViewportVector3, rightViewportVector3;
  lp::Vector3 leftVector3{0, 0, 0}, rightVector3{1, 0, 0};
  lp::Vector3 newCamPos;
  lp::Vector2 viewportmid;
  lp::Vector2 moveCameraPosition{0.42f, 0};
};

}  // namespace leapling
