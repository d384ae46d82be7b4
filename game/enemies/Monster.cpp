#include "game/enemies/Monster.h"

#include "platform/core/GameObject.h"

namespace leapling {

void Monster::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("appeared", appeared);
}

void Monster::Disable() {
  gameObject()->SetActive(false);
  if (lp::GameObject* body = gameObject()->parent()) body->SetActive(false);
}

}  // namespace leapling
