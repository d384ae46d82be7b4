#include "game/enemies/MonsterWalking.h"

#include "game/enemies/Monster.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

void MonsterWalking::Step() {
  Monster& m = monster_;
  lp::Vector2 velocity = m.rb2D->velocity();
  if (velocity.x != m.MoveSpeed) m.rb2D->SetVelocity({m.MoveSpeed, velocity.y});
  m.DetectSideCollide();
  if (m.isSmart) TurnAtLimits();
}

void MonsterWalking::TurnAtLimits() {
  Monster& m = monster_;
  float x = m.body()->transform()->position().x;
  if (x < m.leftmost->transform()->position().x && m.MoveSpeed < 0)
    Turn();
  else if (x > m.rightmost->transform()->position().x && m.MoveSpeed > 0)
    Turn();
}

void MonsterWalking::DetectSideCollide() {
  // Queries never see triggers, so the enemy's own trigger need not be switched off for
  // the cast; switching it would restart all of its contacts every frame.
  Monster& m = monster_;
  m.isColliding = static_cast<bool>(lp::Physics2D::Linecast(m.castStartPoint->transform()->position().xy(),
                                                           m.castEndPoint->transform()->position().xy(), m.layermask));
  if (m.isColliding) Turn();
}

void MonsterWalking::Turn() {
  Monster& m = monster_;
  m.MoveSpeed = -m.MoveSpeed;
  lp::Transform* body = m.body()->transform();
  lp::Vector3 scale = body->localScale();
  body->SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace leapling
