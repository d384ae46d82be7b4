#pragma once
// A coin placed in the level: taken by the hero it counts one coin and `CoinScoreValue`
// points (no floating text) and leaves its sparkle where it was; the left shredder
// switches it off. Each coin counts toward the level's coins from its creation, whether
// or not it is ever taken, and makes its own sparkle then (a copy of `coin_glitter`,
// switched off, placed at `spawnPos`).
#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
}

namespace leapling {

class GameSoundManager;
class LevelManager;

class CollectableCoin : public MovableWorldObject {
  LP_COMPONENT(CollectableCoin)

 public:
  // Per-object settings.
  lp::GameObject* coin_glitter = nullptr;  // template of the sparkle
  lp::GameObject* spawnPos = nullptr;      // a marker: where the sparkle shows
  int CoinScoreValue = 0;
  // Taken or made on creation.
  LevelManager* levelManager = nullptr;
  lp::Animator* anim = nullptr;
  lp::GameObject* glitter = nullptr;
  GameSoundManager* gameSoundManager = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;
  void Freeze() override;
  void Unfreeze() override;

 private:
  void Taken();
};

}  // namespace leapling
