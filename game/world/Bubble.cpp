/*
 * Gives a bubble its random speed and looks once, then moves it up frame by frame and sends it
 * back below when it passes the top. Awake draws the values, Update uses moveSpeed, and Freeze,
 * Unfreeze and OnEnable act only through isMoving.
 */
#include "game/world/Bubble.h"

#include <cassert>

#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling {

namespace {
constexpr float kTopOfWater = 13;  // world y
constexpr float kRestartLow = -9, kRestartHigh = -6;
constexpr float kRestartDrift = 3;  // units either way
}  // namespace

void Bubble::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("isMoving", isMoving);
  v.Field("moveSpeed", moveSpeed);
  v.Field("startingAlpha", startingAlpha);
  v.Field("startingX", startingX);
  v.Field("startingY", startingY);
  v.Field("bSize", bSize);
  v.Field("color", color);
}

void Bubble::Awake() {
  lp::RandomSource& random = world()->random();
  moveSpeed = random.Range(1.f, 2.5f);
  startingAlpha = random.Range(0.6f, 1.f);
  startingX = random.Range(-2.f, 2.f);
  startingY = random.Range(-1.f, 0.5f);
  bSize = random.Range(0.75f, 1.f);
  // The offset is added to the place the bubble was given, so it belongs in Awake, which runs
  // once; added on each activation, it would pile up.
  transform()->Translate({startingX, startingY, 0});
  lp::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({bSize, bSize, scale.z});
  spriteRend = GetComponent<lp::SpriteRenderer>();
  assert(spriteRend && "a bubble is drawn");
  // The sprite's colour is copied and only its alpha replaced, so its tint is kept.
  color = spriteRend->color;
  color.a = startingAlpha;
  spriteRend->color = color;
}

void Bubble::Update() {
  if (!isMoving) return;
  transform()->Translate({0, moveSpeed * lp::Time::deltaTime(), 0});
  lp::Vector3 p = transform()->position();
  if (p.y <= kTopOfWater) return;
  lp::RandomSource& random = world()->random();
  // The drift starts from the current x, not the first one, so shifts add up: from x 10 a drift of
  // 2 gives 12, and the next restart drifts from 12.
  float x = p.x + random.Range(-kRestartDrift, kRestartDrift);
  transform()->SetPosition({x, random.Range(kRestartLow, kRestartHigh), p.z});
}

void Bubble::OnTriggerEnter2D(lp::Collider2D* other) {
  if (other->gameObject()->CompareTag("Left_Shredder")) gameObject()->SetActive(false);
}

}  // namespace leapling
