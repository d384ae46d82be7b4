#pragma once
// The invincibility item. A reward box makes a copy and sets `Appearing`: it rises from
// the box to `endPos` at `appearSpeed` while the level is in play and the hero is not
// changing form, with its trigger off so that it cannot be taken yet, and then waits
// where it is (any motion after that is its animation). Taken, it makes the hero
// star-invincible, sounds "TransitUp" and scores 500 with a floating text. It sits on a
// child of the item's root, which the pick-up switches off.
#include "game/world/MovableWorldObject.h"

namespace lp {
class Animator;
class BoxCollider2D;
}  // namespace lp

namespace leapling {

class GameSoundManager;
class LevelManager;
class PlayerController;

class InvincibleFood : public MovableWorldObject {
  LP_COMPONENT(InvincibleFood)

 public:
  static constexpr int kScore = 500;

  // Per-object settings.
  lp::GameObject* endPos = nullptr;  // a marker: where the rise ends
  float appearSpeed = 0;             // units/s
  // Taken on creation.
  PlayerController* player = nullptr;  // and again from the object that takes it
  lp::BoxCollider2D* boxCol = nullptr;
  lp::Animator* anim = nullptr;
  LevelManager* levelManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  // Rising; set by the box that makes the copy.
  bool Appearing = false;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;
  void Freeze() override;
  void Unfreeze() override;
};

}  // namespace leapling
