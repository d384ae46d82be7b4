#pragma once
// An enemy that shuttles between two markers, `Position1` and `Position2`, in a straight
// line at MoveSpeed (a positive speed here: the most it moves in a second), first to
// Position1. It moves its enemy object, not its body, which only holds it; the markers'
// depth counts too. It switches its target only on reaching a marker (a step never
// overshoots one), in every frame in play, even before it has appeared. A stomp knocks
// it off as a hit does, and bounces the hero. Alive and in play it is kinematic on
// layer 20 (it flies or swims). The kinds that shuttle (Seahorse, Wasp, Birdy, BombBird,
// Spider) derive from it and change only what happens at a marker.
#include "game/enemies/MarkerPatrol.h"
#include "game/enemies/Monster.h"

namespace leapling {

class LoopingMonster : public Monster {
  LP_COMPONENT(LoopingMonster)

 public:
  // Per-object settings: the ends of the patrol (map objects the prefab's properties
  // point at).
  lp::GameObject* Position1 = nullptr;
  lp::GameObject* Position2 = nullptr;
  lp::GameObject* targetPosition = nullptr;  // Position1 before the first frame

  LoopingMonster() { turnsAtWalls_ = false; }

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override { targetPosition = Position1; }
  void Update() override { patrol_.Step(); }

  // Knocked off, as by a hit; the hero bounces by PlayerBounceForce.
  void StompedByPlayer(lp::Collider2D* collider) override;
  // In play again on layer 20, kinematic; a knocked-off one falls on with its velocity.
  void Unfreeze() override;

 protected:
  friend class MarkerPatrol;
  // The patrol notes arrivals at its markers while frozen too.
  bool UpdatesWhileFrozen() const override { return true; }
  // What the kind does on arriving at each marker; by default it heads for the other.
  virtual void ReachedPosition1() { targetPosition = Position2; }
  virtual void ReachedPosition2() { targetPosition = Position1; }

  MarkerPatrol patrol_{*this};
};

}  // namespace leapling
