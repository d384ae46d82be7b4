#pragma once
// The growth item. A reward box makes a copy and sets `Appearing`: it rises from the box
// to `endPos` at `appearSpeed` (kinematic, its box off, so it cannot be taken yet), then
// runs along the ground at `moveSpeed` under gravity, falling off ledges and turning at
// the first wall its side line (`startPoint` to `endPoint`, on `layermask`) touches. The
// hero takes it in either form: "TransitUp" sounds, `ScoreValue` is scored with a
// floating text, and only the small hero grows.
//
// Two objects: the root carries the rigid body (kinematic at first, gravity acting once
// dynamic), is mirrored when the item turns and is switched off at the pick-up; this
// component sits on a child with its box collider (off at first). The side-line markers
// sit below the root, so that they mirror with it.
#include "game/world/MovableWorldObject.h"

namespace lp {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace lp

namespace leapling {

class GameSoundManager;
class LevelManager;
class PlayerController;

class TransformFood : public MovableWorldObject {
  LP_COMPONENT(TransformFood)

 public:
  // The running item's mass (kg): it pushes nothing.
  static constexpr float kRunningMass = 0.001f;

  // Per-object settings.
  lp::GameObject* endPos = nullptr;  // a marker: where the rise ends
  int ScoreValue = 0;
  float appearSpeed = 0;  // units/s of the rise
  float moveSpeed = 0;    // units/s, signed: positive runs right; flips at each turn
  lp::GameObject* startPoint = nullptr;  // the side line's ends, ahead of the item
  lp::GameObject* endPoint = nullptr;
  lp::LayerMask layermask;  // what the side line counts as a wall
  // Taken on creation.
  lp::BoxCollider2D* boxCol = nullptr;
  lp::Rigidbody2D* rb2D = nullptr;  // the root's
  LevelManager* levelManager = nullptr;
  PlayerController* player = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  // State.
  bool Appearing = false;  // rising; set by the box that makes the copy
  bool Appeared = false;   // the rise has ended and the item runs
  bool frozen = false;
  lp::Vector2 velocityBeforeFreeze;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  // The hero's body is a trigger, so he meets the item by a trigger contact; a solid
  // collider tagged "Player" would meet it by a collision. Either takes it.
  void OnTriggerEnter2D(lp::Collider2D* other) override { Touched(other); }
  void OnCollisionEnter2D(lp::Collider2D* other) override { Touched(other); }

  // Stops the body and switches the box off; Unfreeze restarts both in every phase of a
  // frozen item, the rise included (which still ends only at `endPos`).
  void Freeze() override;
  void Unfreeze() override;

 private:
  void Rise();
  void StartRunning();
  void SideTest();
  void Touched(lp::Collider2D* other);
  lp::GameObject* root() const;
};

}  // namespace leapling
