#include "game/enemies/Spider.h"

#include "platform/core/GameObject.h"

namespace leapling {

void Spider::Reflect(lp::FieldVisitor& v) {
  LoopingMonster::Reflect(v);
  v.Field("rope_length", rope_length);
  v.Required("rope", rope);
}

void Spider::Start() {
  LoopingMonster::Start();
  MoveSpeed = kClimbSpeed;
  SizeThread();
}

void Spider::Update() {
  SizeThread();
  if (isDying) rope->SetActive(false);
  LoopingMonster::Update();
}

void Spider::SizeThread() {
  rope_length = Position1->transform()->position().y - trans->position().y + kThreadAboveTop;
  lp::Transform& thread = *rope->transform();
  // Only a change is written: a thread rescaled every frame would be a moved object for
  // the physics every frame, even while its spider waits.
  lp::Vector3 scale{thread.localScale().x, rope_length, 0};
  if (thread.localScale() != scale) thread.SetLocalScale(scale);
}

void Spider::ReachedPosition1() {
  targetPosition = Position2;
  MoveSpeed = kDropSpeed;
}

void Spider::ReachedPosition2() {
  targetPosition = Position1;
  MoveSpeed = kClimbSpeed;
}

}  // namespace leapling
