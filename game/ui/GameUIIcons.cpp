/*
 * Lets animation events halt and continue an icon through its animator's speed, leaving the object
 * active.
 */
#include "game/ui/GameUIIcons.h"

#include "platform/anim/Animator.h"

namespace leapling {

void GameUIIcons::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Required("anim", anim);
}

void GameUIIcons::Freeze() { anim->SetSpeed(0); }

void GameUIIcons::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
