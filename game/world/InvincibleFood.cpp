/*
 * Raises the item to a marker and then lets the hero take it. Update moves it while Appearing is
 * set, and on arrival clears that flag and turns the box on; OnTriggerEnter2D then hands out the
 * effect, the sound and the score. The box is only ever turned on here, so it has to be off
 * already when the rise begins.
 */
#include "game/world/InvincibleFood.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

void InvincibleFood::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Required("endPos", endPos);
  v.Field("appearSpeed", appearSpeed);
  v.Field("Appearing", Appearing);
}

void InvincibleFood::Awake() {
  boxCol = GetComponent<lp::BoxCollider2D>();
  anim = GetComponent<lp::Animator>();
  assert(boxCol && anim && gameObject()->parent() && "the invincibility item sits below its root, animated, with a box");
  const lp::World& w = *world();
  player = &LevelLookup::Hero(w);
  levelManager = &LevelLookup::Level(w);
  gameSoundManager = &LevelLookup::Sounds(w);
}

void InvincibleFood::Update() {
  if (!Appearing || !levelManager->IsState(LevelManager::GameStates::InGame) || player->isTransitionFrozen) return;
  lp::Vector3 target = endPos->transform()->position();
  lp::Vector3 at = lp::MoveTowards(transform()->position(), target, appearSpeed * lp::Time::deltaTime());
  transform()->SetPosition(at);
  // The exact comparison relies on MoveTowards returning the target itself once a step covers the
  // rest of the way. At 2 units/s and a frame of 0.02 s the step is 0.04, so an item 0.03 away
  // lands on the target.
  if (at == target) {
    Appearing = false;
    boxCol->SetEnabled(true);
  }
}

void InvincibleFood::OnTriggerEnter2D(lp::Collider2D* other) {
  lp::GameObject& o = *other->gameObject();
  if (!o.CompareTag("Player")) return;
  player = o.GetComponent<PlayerController>();
  assert(player && "the object tagged Player is the hero");
  player->SetInvincible();
  gameSoundManager->Play("TransitUp");
  // Passing a position is what gives the score its floating text; CollectableCoin leaves it out
  // and shows none.
  levelManager->IncreaseScore(kScore, transform()->position());
  gameObject()->parent()->SetActive(false);
}

void InvincibleFood::Freeze() { anim->SetSpeed(0); }
void InvincibleFood::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
