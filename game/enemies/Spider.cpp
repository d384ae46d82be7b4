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
  thread.SetLocalScale({thread.localScale().x, rope_length, 0});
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
