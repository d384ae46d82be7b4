/*
 * Takes the item through two phases kept in flags: while `Appearing`, Rise moves this child's
 * transform; once `Appeared`, the rigid body on the root moves and carries the child along.
 * StartRunning is the one step between them, and SideTest turns the running item at walls.
 * `frozen` holds back both phases in Update, and Touched ends the item by switching off the root.
 */
#include "game/world/TransformFood.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void TransformFood::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Required("endPos", endPos);
  v.Field("ScoreValue", ScoreValue);
  v.Field("appearSpeed", appearSpeed);
  v.Field("Appearing", Appearing);
  v.Field("Appeared", Appeared);
  v.Field("moveSpeed", moveSpeed);
  v.Field("frozen", frozen);
  v.Field("velocityBeforeFreeze", velocityBeforeFreeze);
  v.Required("startPoint", startPoint);
  v.Required("endPoint", endPoint);
  v.Field("layermask", layermask);
}

void TransformFood::Awake() {
  boxCol = GetComponent<lp::BoxCollider2D>();
  rb2D = GetComponentInParent<lp::Rigidbody2D>();
  assert(boxCol && rb2D && rb2D->gameObject() != gameObject() &&
         "the growth item sits with its box below the root that carries its rigid body");
  const lp::World& w = *world();
  levelManager = &LevelLookup::Level(w);
  player = &LevelLookup::Hero(w);
  gameSoundManager = &LevelLookup::Sounds(w);
}

lp::GameObject* TransformFood::root() const { return rb2D->gameObject(); }

void TransformFood::Update() {
  if (Appearing && !frozen) Rise();
  // Tested after Rise and not as its alternative, so the item already runs in the frame in which
  // the rise ends.
  if (Appeared && !frozen) {
    lp::Vector2 velocity = rb2D->velocity();
    // Sets x alone and hands y back unchanged, or gravity could not build up a fall.
    rb2D->SetVelocity({moveSpeed, velocity.y});
    SideTest();
  }
}

void TransformFood::Rise() {
  lp::Vector3 target = endPos->transform()->position();
  lp::Vector3 at = lp::MoveTowards(transform()->position(), target, appearSpeed * lp::Time::deltaTime());
  transform()->SetPosition(at);
  // The exact comparison relies on MoveTowards giving the target itself once the step covers the
  // rest. At `appearSpeed` 2 a frame of 0.02 s moves the item 0.04 units.
  if (at == target) StartRunning();
}

void TransformFood::StartRunning() {
  Appearing = false;
  boxCol->SetEnabled(true);
  rb2D->SetIsKinematic(false);
  rb2D->SetMass(kRunningMass);
  rb2D->SetVelocity({moveSpeed, 0});
  Appeared = true;
}

void TransformFood::SideTest() {
  if (!lp::Physics2D::Linecast(startPoint->transform()->position().xy(), endPoint->transform()->position().xy(),
                               layermask))
    return;
  // The sign has to change in the field, because Update writes `moveSpeed` to the body every frame
  // and would undo a turn made in the velocity alone.
  moveSpeed = -moveSpeed;
  rb2D->SetVelocity({moveSpeed, 0});
  lp::Transform* t = root()->transform();
  lp::Vector3 scale = t->localScale();
  // Mirroring the root brings the side line round to the new front. Left behind, it could still
  // touch the same wall and turn the item again in the next frame.
  t->SetLocalScale({-scale.x, scale.y, scale.z});
}

void TransformFood::Touched(lp::Collider2D* other) {
  if (!other->gameObject()->CompareTag("Player")) return;
  gameSoundManager->Play("TransitUp");
  if (player->playerState == PlayerController::PlayerStates::Normal) player->UpgradeToSuper();
  root()->SetActive(false);
  levelManager->IncreaseScore(ScoreValue, transform()->position());
}

void TransformFood::Freeze() {
  // Read before it is zeroed, so that Unfreeze can give it back. This matters most for y, which
  // Update does not set: an item frozen in a fall goes on falling at the same speed.
  velocityBeforeFreeze = rb2D->velocity();
  rb2D->SetIsKinematic(true);
  rb2D->SetVelocity({0, 0});
  boxCol->SetEnabled(false);
  frozen = true;
}

void TransformFood::Unfreeze() {
  // Every world object must leave a running one running: only a frozen item restarts.
  if (!frozen) return;
  rb2D->SetVelocity(velocityBeforeFreeze);
  rb2D->SetIsKinematic(false);
  boxCol->SetEnabled(true);
  frozen = false;
}

}  // namespace leapling
