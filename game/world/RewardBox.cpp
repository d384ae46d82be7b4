/*
 * Sets up a reward box, runs its coin timer and filters contacts, while the payout itself is left
 * to `knock_`. Awake looks up the collaborators and fills the coin pool, and OnEnable puts the
 * animator into the state for `appearance`. A contact that passes the checks in OnTriggerEnter2D
 * goes to RewardBoxKnock, which calls back StartExpiry at the first coin. From then until the time
 * has run out the box takes part in the Update pass.
 */
#include "game/world/RewardBox.h"

#include <array>
#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/world/FlyingCoin.h"
#include "game/world/KnockTimer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

namespace {
// Looks 0 and 1 are a live box; 10 and up a box hidden as a brick of one look.
constexpr int kFirstHiddenLook = 10;
// Indexed by `appearance` minus 10, so the order is tied to the level data: 12 picks index 2, the
// castle brick. A new look belongs at the end; IsHiddenLook takes its upper bound from the array's
// size.
const std::array<const char*, 5> kHiddenStates = {"rewardbox_hidden_green", "rewardbox_hidden_desert",
                                                  "rewardbox_hidden_castle", "rewardbox_hidden_underground",
                                                  "rewardbox_hidden_winter"};

bool IsLiveLook(int appearance) { return appearance == 0 || appearance == 1; }
bool IsHiddenLook(int appearance) {
  return appearance >= kFirstHiddenLook && appearance < kFirstHiddenLook + static_cast<int>(kHiddenStates.size());
}
}  // namespace

const lp::EnumNames& RewardBox::RewardTypeNames() {
  static const lp::EnumNames names = {{"Coin", 1}, {"TransformFood", 2}, {"Invincible", 3}};
  return names;
}

std::string RewardBox::LookState(int appearance) {
  if (IsLiveLook(appearance)) return "rewardbox_A_active";
  if (IsHiddenLook(appearance)) return kHiddenStates[static_cast<size_t>(appearance - kFirstHiddenLook)];
  return "";
}

void RewardBox::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("appearance", appearance);
  v.Required("spawnPoint", spawnPoint);
  v.Field("knocksLeft", knocksLeft);
  v.Field("ExpiryDuration", ExpiryDuration);
  v.Field("flyingCoinsCount", flyingCoinsCount, lp::FieldRange{0, 64});
  v.Required("flyingCoin", flyingCoin);
  v.Required("transformFood", transformFood);
  v.Required("invincibleFood", invincibleFood);
  v.Enum("rewardtype", rewardtype, RewardTypeNames());
  v.Field("CoinScoreValue", CoinScoreValue);
  v.Field("isHidden", isHidden);
  v.Field("secondsFromExpiry", secondsFromExpiry);
  v.Field("expiryRunning", expiryRunning);
  v.Field("expired", expired);
}

void RewardBox::Awake() {
  parentAnim = GetComponentInParent<lp::Animator>();
  boxCol = GetComponent<lp::BoxCollider2D>();
  lp::GameObject* body = gameObject()->parent();
  grandparent = body ? body->parent() : nullptr;
  assert(parentAnim && boxCol && grandparent && "a bump trigger sits below a block body, below the block's holder");
  const lp::World& w = *world();
  player = &LevelLookup::Hero(w);
  levelMan = &LevelLookup::Level(w);
  gameSoundManager = &LevelLookup::Sounds(w);
  // The total is static and shared by the coin boxes, so each adds its own share. Coins left
  // unpaid when the time runs out are not taken off again here.
  if (rewardtype == RewardType::Coin) LevelManager::coinsThisLevel += knocksLeft;
  MakeFlyingCoinPool();
  // Derived from the timer fields, which are reflected, and not simply assumed to be off.
  SetPassesSkipped(kUpdatePass, !ExpiryTicking());
}

void RewardBox::StartExpiry() {
  expiryRunning = true;
  secondsFromExpiry = ExpiryDuration;
  // Brings the box back into the Update pass, without which the time would never count down. With
  // an ExpiryDuration of 0 it stays out, and PayCoin then treats the first coin as the last.
  SetPassesSkipped(kUpdatePass, !ExpiryTicking());
}

void RewardBox::MakeFlyingCoinPool() {
  flyingCoins.clear();
  for (int i = 0; i < flyingCoinsCount; ++i) {
    lp::GameObject* coin = world()->Instantiate(flyingCoin);
    assert(coin->GetComponent<FlyingCoin>() && "a flying coin's template carries FlyingCoin on its root");
    // Inactive means free: SendFlyingCoin takes the first coin of the pool that is not active.
    coin->SetActive(false);
    flyingCoins.push_back(coin);
  }
}

// Also restores the collider and the animation speed that Freeze changes. An `appearance` outside
// both ranges plays nothing and leaves `isHidden` as it was.
void RewardBox::OnEnable() {
  boxCol->SetEnabled(true);
  parentAnim->SetSpeed(1);
  if (IsLiveLook(appearance)) {
    parentAnim->Play(LookState(appearance));
    isHidden = false;
  } else if (IsHiddenLook(appearance)) {
    isHidden = true;
    parentAnim->Play(LookState(appearance));
    parentAnim->SetBool("isActive", false);
  }
  parentAnim->SetSpeed(1);
}

void RewardBox::Update() {
  if (expiryRunning && secondsFromExpiry > 0 && levelMan->IsState(LevelManager::GameStates::InGame) &&
      !player->isTransitionFrozen)
    secondsFromExpiry -= lp::Time::deltaTime();
  // The last step may leave the time slightly below zero, which counts as run out. `expiryRunning`
  // stays true, so a later coin does not start the time afresh.
  if (!ExpiryTicking()) SetPassesSkipped(kUpdatePass, true);
}

void RewardBox::OnTriggerEnter2D(lp::Collider2D* other) {
  lp::GameObject& o = *other->gameObject();
  if (o.CompareTag("Left_Shredder")) {
    grandparent->SetActive(false);
    return;
  }
  // TryTake comes last because success uses up the hero's knock timer: other objects and an
  // exhausted box must not take it.
  if (!o.CompareTag("Player") || expired || !KnockTimer::TryTake(*player)) return;
  knock_.Knocked();
}

// The coin timer is not stopped here; Update holds it by the level's state and the hero's
// `isTransitionFrozen`.
void RewardBox::Freeze() {
  parentAnim->SetSpeed(0);
  boxCol->SetEnabled(false);
}

void RewardBox::Unfreeze() {
  parentAnim->SetSpeed(1);
  boxCol->SetEnabled(true);
}

}  // namespace leapling
