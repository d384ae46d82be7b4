#pragma once
// A coin that jumps out of a reward box and vanishes after `destroyTime` seconds of play
// (its time stands while the level is not in play and while the hero changes form), back
// into its box's pool. The box has counted and scored it already. Animation state:
// "coin_rewarded_jump".
#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
}

namespace leapling {

class LevelManager;
class PlayerController;

class FlyingCoin : public MovableWorldObject {
  LP_COMPONENT(FlyingCoin)

 public:
  float destroyTime = 0;  // per-object setting: s the coin is shown
  float destroyTimeLeft = 0;
  // Taken on creation.
  lp::Animator* anim = nullptr;  // on the coin or below it
  PlayerController* player = nullptr;
  LevelManager* levelMan = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // The box sends the coin out: its jump plays from the start and its time runs.
  void SetDestroyTimeLeft();
  // Only the animation stops: its time follows the level's state and the hero's form.
  void Freeze() override;
  void Unfreeze() override;
};

}  // namespace leapling
