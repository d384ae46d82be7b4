#pragma once
// A box the hero knocks from below for a reward: a coin on each knock (a coin box pays
// `knocksLeft` coins, but after its first knock only for `ExpiryDuration` seconds of
// play; the knock after that is its last), or one power-up, the growth item or the
// invincibility item. Then it is exhausted for good and does nothing at all. A box may
// start hidden (looking like a brick of its level) until its first knock, which shows it
// and pays at once. The big and the small hero get the same; a knock takes the hero's
// knock timer (KnockTimer). The coins a coin box can pay count toward the level's coins
// from its creation.
//
// It sits on the block's bump trigger, below the body (KnockableBlock), whose animator
// shows the look and plays "isActive" (shown), "isJump" (bump) and "isExhausted".
// Looks (`appearance`): 0 and 1 a live box; 10 to 14 hidden as green, desert, castle,
// underground or winter brick; any other value leaves the animator as it is. Coins paid
// out fly up from `spawnPoint` out of a pool of `flyingCoinsCount` copies of
// `flyingCoin`; power-ups are new copies of their templates, rising from there.
#include <string>
#include <vector>

#include "game/world/MovableWorldObject.h"
#include "game/world/RewardBoxKnock.h"

namespace lp {
class Animator;
class BoxCollider2D;
}  // namespace lp

namespace leapling {

class GameSoundManager;
class LevelManager;
class PlayerController;

class RewardBox : public MovableWorldObject {
  LP_COMPONENT(RewardBox)

 public:
  // What the box gives; the values are fixed, and any other gives nothing.
  enum class RewardType { Coin = 1, TransformFood = 2, Invincible = 3 };
  static const lp::EnumNames& RewardTypeNames();

  // Per-object settings.
  int appearance = 0;
  lp::GameObject* spawnPoint = nullptr;  // a marker: where coins and power-ups appear
  int knocksLeft = 0;                    // coins still to pay (coin boxes)
  float ExpiryDuration = 0;              // s a coin box keeps paying after its first knock
  int flyingCoinsCount = 3;
  lp::GameObject* flyingCoin = nullptr;      // template
  lp::GameObject* transformFood = nullptr;   // template of the growth item
  lp::GameObject* invincibleFood = nullptr;  // template of the invincibility item
  RewardType rewardtype{};
  int CoinScoreValue = 0;

  // Taken on creation.
  PlayerController* player = nullptr;
  lp::Animator* parentAnim = nullptr;  // the body's
  lp::BoxCollider2D* boxCol = nullptr;  // its own: the bump trigger
  LevelManager* levelMan = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  lp::GameObject* grandparent = nullptr;  // the holder
  std::vector<lp::GameObject*> flyingCoins;  // the pool, made on creation

  // State.
  bool isHidden = false;
  float secondsFromExpiry = 0;  // s left of the coin box's time
  bool expiryRunning = false;
  bool expired = false;  // exhausted

  // The state played for a look, or "" for a value that has none.
  static std::string LookState(int appearance);

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;

  // Animation stopped and the bump trigger off (no knocks while frozen), and back.
  void Freeze() override;
  void Unfreeze() override;

  // The coin box's time starts (the first knock): ExpiryDuration seconds of play.
  void StartExpiry();

 private:
  void MakeFlyingCoinPool();
  // Update has work only while the coin box's time runs: the box is in the Update pass
  // only then.
  bool ExpiryTicking() const { return expiryRunning && secondsFromExpiry > 0; }

  RewardBoxKnock knock_{*this};
};

}  // namespace leapling
