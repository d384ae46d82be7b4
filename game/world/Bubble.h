#pragma once
// A bubble that rises through the water and starts again from below: on creation it
// takes a speed (1 to 2.5 units/s), an opacity, an offset from where it was placed and a
// size at random; above y 13 it comes back between y -9 and -6, up to 3 units to either
// side. The left shredder switches it off; it hurts nobody.
#include "game/world/MovableWorldObject.h"
#include "platform/core/Math.h"

namespace lp {
class SpriteRenderer;
}

namespace leapling {

class Bubble : public MovableWorldObject {
  LP_COMPONENT(Bubble)

 public:
  bool isMoving = true;
  float moveSpeed = 0;  // units/s
  float startingAlpha = 1;
  float startingX = 0, startingY = 0;  // units
  float bSize = 1;
  lp::SpriteRenderer* spriteRend = nullptr;  // its own, taken on creation
  lp::Color color;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override { isMoving = true; }
  void Update() override;
  void OnTriggerEnter2D(lp::Collider2D* other) override;
  void Freeze() override { isMoving = false; }
  void Unfreeze() override { isMoving = true; }
};

}  // namespace leapling
