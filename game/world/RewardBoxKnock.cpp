/*
 * Turns one accepted knock into animator flags, sounds, score and spawned objects, working
 * directly on the box's fields. Knocked branches on the reward type: a power-up is released and
 * exhausts the box at once, while for coins the result of PayCoin decides. Exhaust sets `expired`,
 * which RewardBox tests before it passes on another knock.
 */
#include "game/world/RewardBoxKnock.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/world/FlyingCoin.h"
#include "game/world/InvincibleFood.h"
#include "game/world/RewardBox.h"
#include "game/world/TransformFood.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace leapling {

void RewardBoxKnock::Knocked() {
  RewardBox& b = box_;
  if (b.isHidden) {
    b.isHidden = false;
    b.parentAnim->SetBool("isActive", true);
  }
  switch (b.rewardtype) {
    case RewardBox::RewardType::Invincible:
      ReleasePowerUp(*b.invincibleFood, true);
      break;
    case RewardBox::RewardType::TransformFood:
      ReleasePowerUp(*b.transformFood, false);
      break;
    case RewardBox::RewardType::Coin:
      // Returning skips Exhaust, so after a coin that was not the last the box can be knocked
      // again.
      if (b.knocksLeft <= 0 || !PayCoin()) return;
      break;
    default:
      return;
  }
  Exhaust();
}

void RewardBoxKnock::ReleasePowerUp(const lp::GameObject& powerUp, bool invincible) {
  RewardBox& b = box_;
  b.parentAnim->SetBool("isJump", true);
  b.gameSoundManager->Play("collectableAppears");
  lp::GameObject* copy = b.world()->Instantiate(&powerUp, b.spawnPoint->transform()->position());
  if (invincible) {
    InvincibleFood* item = copy->GetComponentInChildren<InvincibleFood>();
    assert(item && "the invincibility item's template carries InvincibleFood");
    item->Appearing = true;
  } else {
    TransformFood* item = copy->GetComponentInChildren<TransformFood>();
    assert(item && "the growth item's template carries TransformFood");
    // The copy stays still until this is set, since TransformFood::Update rises only while
    // `Appearing` holds.
    item->Appearing = true;
  }
}

bool RewardBoxKnock::PayCoin() {
  RewardBox& b = box_;
  // Must come before the test at the end: `secondsFromExpiry` starts at 0, so the first coin would
  // otherwise count as the last.
  if (!b.expiryRunning) b.StartExpiry();
  SendFlyingCoin();
  b.parentAnim->SetBool("isJump", true);
  b.levelMan->IncreaseScore(b.CoinScoreValue, b.transform()->position());
  b.levelMan->IncreaseCoin(1);
  b.gameSoundManager->Play("coinEarned");
  --b.knocksLeft;
  // With 10 coins and 5 s, knocks at 0 s and 2 s leave 9 and 8 and return false; one at 6 s still
  // pays, leaves 7 and returns true.
  return b.knocksLeft < 1 || b.secondsFromExpiry <= 0;
}

void RewardBoxKnock::SendFlyingCoin() {
  RewardBox& b = box_;
  for (lp::GameObject* coin : b.flyingCoins) {
    if (coin->activeInHierarchy()) continue;
    coin->transform()->SetPosition(b.spawnPoint->transform()->position());
    coin->SetActive(true);
    coin->GetComponent<FlyingCoin>()->SetDestroyTimeLeft();
    return;
  }
}

void RewardBoxKnock::Exhaust() {
  box_.parentAnim->SetBool("isExhausted", true);
  box_.expired = true;
}

}  // namespace leapling
