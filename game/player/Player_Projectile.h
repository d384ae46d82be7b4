#pragma once
// The big hero's fireball, one of the pool the hero makes on creation. Launched from the
// hero's spawn marker at `moveSpeed` the way he faces, it is a dynamic body: it falls and
// bounces along floors and ceilings as the physics settings of its prefab make it
// (bouncy, without friction). What it touches decides its end:
//   an enemy tagged "MonsterBallKnock"                        the enemy's GotHit, then it explodes
//   an object tagged "MovingObstacle_Killed_By_Ball_Swipe"    the object's GotHit, then it explodes
//   the activation area or the left shredder (off the view)   back to the pool at once
//   any other trigger                                         "bulletExplodes", then it explodes
// A solid that stops its run (a wall, the side of a block) makes it explode with the
// same sound: a fireball flies on only while it still goes its way at at least half its
// launch speed. Exploding, it stands still without a collider and plays "isExploding";
// the explosion's end calls DestroyIt, which puts it back into the pool.
#include "game/world/MovableWorldObject.h"
#include "platform/core/Math.h"

namespace lp {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace lp

namespace leapling {

class GameSoundManager;

class Player_Projectile : public MovableWorldObject {
  LP_COMPONENT(Player_Projectile)

 public:
  // Taken on creation.
  lp::Rigidbody2D* rb2D = nullptr;
  lp::Animator* anim = nullptr;
  lp::CircleCollider2D* circleCol = nullptr;
  GameSoundManager* gameSoundManager = nullptr;

  float moveSpeed = 0;  // per-object setting: launch speed, units/s
  bool Frozen = false;
  bool exploding = false;
  bool canCollide = false;  // contacts are handled
  lp::Vector2 velocityBeforeFreeze;
  lp::Vector2 rightVelocity, leftVelocity;  // (±moveSpeed, 0), set on creation
  lp::Vector2 zeroVector2;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;
  void OnCollisionEnter2D(lp::Collider2D* other) override;

  // Launches the fireball from where it stands: right when `faceRight`, else left.
  void SetSpeed(bool faceRight);
  // Back into the pool (the explosion's end, or off the view).
  void DestroyIt();
  // Stops it where it is, keeping its velocity; no contacts while frozen.
  void Freeze() override;
  // A flying fireball flies on with its old velocity; an exploding one stays still and
  // finishes its explosion.
  void Unfreeze() override;

 private:
  // Still, without a collider, playing its explosion.
  void Explode();
  bool StillGoingItsWay() const;

  bool faceRight_ = true;
};

}  // namespace leapling
