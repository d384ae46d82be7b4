#pragma once
// The hero: the front that the level, the enemies and the world objects talk to. It
// holds the hero's settings and state (the fields the rest of the game reads and writes,
// playerVelocity above all) and runs the hero's frame; its rules live beside it:
//   HeroInput  the input flags from the keyboard, the pad and the on-screen buttons
//   HeroJump   jumps and swim strokes, with a short grace after leaving ground and a
//              short buffer before landing
//   HeroMover  gravity, walking, the ray-cast move and the ground check
//   HeroView   the clamp to the visible part of the level and the camera follow
//   HeroForms  the small and big forms, their collider shapes, the form changes
//   HeroLife   hurts, star invincibility, blinking, death, reborn, winning, final walk
//   HeroShooting  the big hero's pool of fireballs and the gap between shots
//
// One per level scene, on the object tagged "Player", with the children "StompBox"
// (a second box collider, 0.01 taller than the body's) and "FootTrigger" (a trigger
// under the feet, tagged "Player_Foot"). Units: world units (1 tile), seconds.
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "game/player/HeroForms.h"
#include "game/player/HeroInput.h"
#include "game/player/HeroJump.h"
#include "game/player/HeroLife.h"
#include "game/player/HeroMover.h"
#include "game/player/HeroShooting.h"
#include "game/player/HeroView.h"
#include "platform/core/Component.h"

namespace lp {
class Animator;
class BoxCollider2D;
class Camera;
}  // namespace lp

namespace leapling {

class GameManager;
class GameSoundManager;
class Heart;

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
  // A land jump may still start this long after the feet left the ground (s; 0: only on
  // the ground), and a press this long before landing jumps on landing (s; 0: none).
  float CoyoteDuration = 0, CoyoteTimeLeft = 0;
  float JumpBufferDuration = 0, JumpBufferTimeLeft = 0;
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
  lp::GameObject* projectile = nullptr;  // template, carrying Player_Projectile
  std::vector<lp::GameObject*> projectiles;
  lp::GameObject* projectileSpawnPos = nullptr;  // a marker on the hero, mirrored with him
  float ShootGapDuration = 0, ShootGapTimeLeft = 0;  // s

  // The death jump.
  float DieFreezeDuration = 0.5f, DieFreezeTimeLeft = 0;  // s
  float DieJumpVelocity = 15;  // units/s
  float DieGravity = -40;      // units/s², negative
  bool isDieFalling = false;

  // The final walk of the last level: the stand, the marker where it ends, the heart.
  float finalFreezeDur = 0, finalFreezeLeft = 0;  // s
  lp::GameObject* stopPos = nullptr;
  bool isFinalwalking = false;
  Heart* heart = nullptr;

  // Body collider shapes of the two forms (offset and size, units).
  float superOffsetX = 0.04f, superOffsetY = 0.9f, superSizeX = 0.6f, superSizeY = 1.8f;
  float smallOffsetX = 0.04f, smallOffsetY = 0.65f, smallSizeX = 0.6f, smallSizeY = 1.3f;
  lp::Vector2 vector2Storer;

  bool isTest = false;  // the keyboard is polled; set on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override { view_.AfterUpdates(); }

  // Input operations: the on-screen button relays and the keyboard.
  void SetIsMoveRight() { input_.SetIsMoveRight(); }
  void SetNotMoveRight() { isMoveRight = false; }
  void SetIsMoveLeft() { input_.SetIsMoveLeft(); }
  void SetNotMoveLeft() { isMoveLeft = false; }
  // Starts a jump (on the ground, in play) or a swim stroke (in water).
  void JumpButtonDown() { jump_.JumpButtonDown(); }
  // Ends a rising jump early; works in every state.
  void JumpButtonUp() { jump_.JumpButtonUp(); }
  // Called by the end of the swim-stroke animation.
  void NotSwimming() { SetAnimBool("isSwimming", false); }
  // The shoot button's relays (and Z): a shot, if the big hero may shoot now.
  void ShootButtonDown() { shooting_.ShootButtonDown(); }
  void ShootButtonUp() {}
  void FireProjectile() { shooting_.FireProjectile(); }

  // After every change of the body collider's shape.
  void CalculateRaySpacing() { mover_.CalculateRaySpacing(); }
  void SetPlayerMovement() { mover_.SetPlayerMovement(); }

  // Forms and life.
  void GotHit() { life_.GotHit(); }
  void UpgradeToSuper() { forms_.UpgradeToSuper(); }
  void Degrade() { forms_.Degrade(); }
  void SetInvincible() { life_.SetInvincible(); }
  // The hero dies: the level goes to Dying, the hero hangs still, jumps and falls.
  void Starts_Dying() { life_.Starts_Dying(); }
  // Back small and blinking, after the level has put the hero on a reborn point.
  void Reborn() { life_.Reborn(); }
  // The hero stands still for the won panel, his colliders off.
  void Won() { life_.Won(); }
  // After the final boss: the hero hops and stands, then walks to `stopPos`.
  void FinalFreeze() { life_.FinalFreeze(); }
  // The level's final camera slide has ended: the walk starts if the hero still stands.
  void CheckEnded() { life_.CheckEnded(); }
  void FreezeOnPause() { life_.FreezeOnPause(); }          // animation stopped; isPauseFrozen
  void UnfreezeAfterPause() { life_.UnfreezeAfterPause(); }  // animation running again
  void FreezeOnTransition() { isTransitionFrozen = true; }
  void UnfreezeAfterTransition() { isTransitionFrozen = false; }
  void SetSmallSize() { forms_.SetSmallSize(); }
  void SetSuperSize() { forms_.SetSuperSize(); }
  void DetectTransition() { forms_.DetectTransition(); }
  void DetectInvincibility() { life_.DetectInvincibility(); }
  void DetectHurtInvincibility() { life_.DetectHurtInvincibility(); }

  bool grounded() const { return isGrounded; }
  lp::GameObject* groundCheckMarker() const { return groundCheck; }
  bool LevelIs(LevelManager::GameStates state) const { return levelManager->gameState == state; }
  // Sets a bool of the hero's animation, which has two controllers: the hero's own
  // (`anim`, his form and motion) and the effects on his picture (star power, blinking).
  void SetAnimBool(const char* name, bool value);
  // Both controllers' speed (0 holds the hero's animation still).
  void SetAnimSpeed(float speed);

 private:
  friend class HeroForms;
  friend class HeroInput;
  friend class HeroJump;
  friend class HeroLife;
  friend class HeroMover;
  friend class HeroShooting;
  friend class HeroView;
  void PlayingFrame(bool resumed);

  HeroInput input_{*this};
  HeroJump jump_{*this};
  HeroMover mover_{*this};
  HeroView view_{*this};
  HeroForms forms_{*this};
  HeroLife life_{*this};
  HeroShooting shooting_{*this};
  // The last frame was a playing one (InGame, no form change).
  bool wasPlaying_ = false;
  lp::Animator* effects_ = nullptr;  // on the child "Sprite"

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
