/*
 * Counts the coin and prepares its sparkle in Awake, then waits for a touch: the hero's leads to
 * Taken, the left shredder's only switches the coin off. The sparkle is a separate object, so it
 * can go on playing after Taken has switched the coin off.
 */
#include "game/world/CollectableCoin.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void CollectableCoin::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Required("coin_glitter", coin_glitter);
  v.Required("spawnPos", spawnPos);
  v.Field("CoinScoreValue", CoinScoreValue);
}

void CollectableCoin::Awake() {
  anim = GetComponent<lp::Animator>();
  assert(anim && "a coin is animated");
  levelManager = &LevelLookup::Level(*world());
  gameSoundManager = &LevelLookup::Sounds(*world());
  // The count is static and shared by the coins. It is raised here and not in OnEnable, which
  // would count a coin again each time it is switched on.
  ++LevelManager::coinsThisLevel;
  glitter = world()->Instantiate(coin_glitter, transform()->position());
  glitter->transform()->SetRotation(transform()->rotation());
  glitter->transform()->SetPosition(spawnPos->transform()->position());
  glitter->SetActive(false);
}

void CollectableCoin::OnEnable() {
  // A coin switched on while the level is not in play keeps its animator's speed as it is;
  // Unfreeze sets it to 1 later.
  if (levelManager->IsState(LevelManager::GameStates::InGame)) anim->SetSpeed(1);
}

void CollectableCoin::OnTriggerEnter2D(lp::Collider2D* other) {
  lp::GameObject& o = *other->gameObject();
  if (o.CompareTag("Player"))
    Taken();
  else if (o.CompareTag("Left_Shredder"))
    gameObject()->SetActive(false);
}

void CollectableCoin::Taken() {
  levelManager->IncreaseCoin(1);
  glitter->SetActive(true);
  levelManager->IncreaseScore(CoinScoreValue);
  gameSoundManager->Play("floatingCoinCollected");
  gameObject()->SetActive(false);
}

void CollectableCoin::Freeze() { anim->SetSpeed(0); }
void CollectableCoin::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
