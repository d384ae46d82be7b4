/*
 * Fires by reusing a fixed pool in which a switched-off object means a free fireball.
 * ShootButtonDown checks the conditions and starts the gap, while FireProjectile checks neither,
 * so a direct call shoots regardless of form or gap. MakePool must have run first, or the shot
 * only makes its sound.
 */
#include "game/player/HeroShooting.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/player/PlayerController.h"
#include "game/player/Player_Projectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace leapling {

void HeroShooting::MakePool() {
  PlayerController& h = hero_;
  h.projectiles.clear();
  for (int i = 0; i < h.projectileCount; ++i) {
    lp::GameObject* fireball = h.world()->Instantiate(h.projectile);
    assert(fireball->GetComponent<Player_Projectile>() && "a fireball's template carries Player_Projectile on its root");
    fireball->SetActive(false);
    h.projectiles.push_back(fireball);
  }
}

// Only the finished Super form passes; Normal2Super and Super2Normal are refused even when the
// freeze flag is off.
bool HeroShooting::MayShoot() const {
  const PlayerController& h = hero_;
  return h.LevelIs(LevelManager::GameStates::InGame) && !h.isTransitionFrozen &&
         h.playerState == PlayerController::PlayerStates::Super && h.ShootGapTimeLeft <= 0;
}

void HeroShooting::ShootButtonDown() {
  if (!MayShoot()) return;
  FireProjectile();
  hero_.ShootGapTimeLeft = hero_.ShootGapDuration;
}

void HeroShooting::FireProjectile() {
  PlayerController& h = hero_;
  h.gameSoundManager->Play("playerShoots");
  for (lp::GameObject* fireball : h.projectiles) {
    if (fireball->activeSelf()) continue;
    // The place is set before switching on, so the fireball never becomes active where its last
    // flight ended.
    fireball->transform()->SetPosition(h.projectileSpawnPos->transform()->position());
    fireball->SetActive(true);
    fireball->GetComponent<Player_Projectile>()->SetSpeed(h.transform()->localScale().x == 1);
    return;
  }
}

}  // namespace leapling
