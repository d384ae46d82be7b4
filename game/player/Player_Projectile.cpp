/*
 * Flies, stops and recycles a pooled fireball. SetSpeed puts a reused object back into flight; the
 * two contact handlers then decide whether it hits a target, explodes or returns to the pool, and
 * they do nothing while canCollide is false. Explode leaves the object active until DestroyIt
 * switches it off. Freeze and Unfreeze can interrupt either the flight or the explosion.
 */
#include "game/player/Player_Projectile.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/enemies/Monster.h"
#include "game/level/LevelLookup.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

namespace {
// A fireball that runs into something keeps at least this share of its launch speed
// when only a floor or a ceiling turned it.
constexpr float kStoppedShare = 0.5f;
const char* const kLaunchState = "player_fireball_defaultskin";
}  // namespace

void Player_Projectile::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("moveSpeed", moveSpeed);
  v.Field("Frozen", Frozen);
  v.Field("exploding", exploding);
  v.Field("canCollide", canCollide);
  v.Field("velocityBeforeFreeze", velocityBeforeFreeze);
  v.Field("rightVelocity", rightVelocity);
  v.Field("leftVelocity", leftVelocity);
  v.Field("zeroVector2", zeroVector2);
}

void Player_Projectile::Awake() {
  rb2D = GetComponent<lp::Rigidbody2D>();
  anim = GetComponent<lp::Animator>();
  circleCol = GetComponent<lp::CircleCollider2D>();
  assert(rb2D && anim && circleCol && "a fireball carries its rigid body, animator and circle on its root");
  gameSoundManager = &LevelLookup::Sounds(*world());
  // Both launch velocities are derived from moveSpeed here only, so the setting must be in place
  // before creation. A later change would move the threshold of StillGoingItsWay but not the
  // launch speed.
  rightVelocity = {moveSpeed, 0};
  leftVelocity = {-moveSpeed, 0};
  zeroVector2 = {0, 0};
}

void Player_Projectile::SetSpeed(bool faceRight) {
  exploding = false;
  // Explode leaves the collider off and the body kinematic, so both are reversed before the new
  // velocity is set.
  circleCol->SetEnabled(true);
  rb2D->SetIsKinematic(false);
  Frozen = false;
  if (gameObject()->activeInHierarchy()) anim->SetBool("isExploding", false);
  anim->Play(kLaunchState);
  faceRight_ = faceRight;
  rb2D->SetVelocity(faceRight ? rightVelocity : leftVelocity);
  canCollide = true;
}

void Player_Projectile::OnTriggerEnter2D(lp::Collider2D* other) {
  if (!canCollide) return;
  lp::GameObject& o = *other->gameObject();
  if (o.CompareTag("MonsterBallKnock")) {
    Monster* monster = o.GetComponent<Monster>();
    assert(monster && "an object tagged MonsterBallKnock carries an enemy");
    monster->GotHit();
  } else if (o.CompareTag("MovingObstacle_Killed_By_Ball_Swipe")) {
    MovableWorldObject* obstacle = o.GetComponent<MovableWorldObject>();
    assert(obstacle && "an object tagged MovingObstacle_Killed_By_Ball_Swipe carries a world object");
    obstacle->GotHit();
  } else if (o.CompareTag("Activator") || o.CompareTag("Left_Shredder")) {
    DestroyIt();
  } else {
    gameSoundManager->Play("bulletExplodes");
  }
  // After DestroyIt the object is inactive, and Explode returns at its first check.
  Explode();
}

void Player_Projectile::OnCollisionEnter2D(lp::Collider2D* /*other*/) {
  if (!canCollide || StillGoingItsWay()) return;
  gameSoundManager->Play("bulletExplodes");
  Explode();
}

bool Player_Projectile::StillGoingItsWay() const {
  // Speed along the launch direction, whichever side that is. With moveSpeed 10, a fireball
  // launched left that leaves a floor at x = -10 gives 10, above the limit of 5, and flies on;
  // stopped by a wall it gives 0 and explodes.
  float along = faceRight_ ? rb2D->velocity().x : -rb2D->velocity().x;
  return along >= kStoppedShare * moveSpeed;
}

void Player_Projectile::Explode() {
  if (!gameObject()->activeInHierarchy()) return;
  anim->SetBool("isExploding", true);
  rb2D->SetVelocity(zeroVector2);
  rb2D->SetIsKinematic(true);
  circleCol->SetEnabled(false);
  exploding = true;
}

void Player_Projectile::DestroyIt() {
  gameObject()->SetActive(false);
  canCollide = false;
}

void Player_Projectile::Freeze() {
  canCollide = false;
  if (Frozen) return;
  circleCol->SetEnabled(false);
  // Saved before the velocity is zeroed; the Frozen check above keeps a second call from
  // overwriting it with zero.
  velocityBeforeFreeze = rb2D->velocity();
  rb2D->SetIsKinematic(true);
  rb2D->SetVelocity(zeroVector2);
  anim->SetSpeed(0);
  Frozen = true;
}

void Player_Projectile::Unfreeze() {
  // An explosion keeps its kinematic body and disabled collider; only its animation resumes.
  if (!exploding) {
    rb2D->SetVelocity(velocityBeforeFreeze);
    rb2D->SetIsKinematic(false);
    circleCol->SetEnabled(true);
    canCollide = true;
  }
  anim->SetSpeed(1);
  Frozen = false;
}

}  // namespace leapling
