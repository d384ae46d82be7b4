#include "game/ui/GameUIIcons.h"

#include "platform/anim/Animator.h"

namespace leapling {

void GameUIIcons::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Required("anim", anim);
}

void GameUIIcons::Freeze() { anim->speed = 0; }

void GameUIIcons::Unfreeze() { anim->speed = 1; }

}  // namespace leapling
