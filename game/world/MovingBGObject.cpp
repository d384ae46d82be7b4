/*
 * Runs and stops a decoration purely through its animator's speed: 1 on activation and on
 * Unfreeze, 0 on Freeze. Awake has to find the animator first, since the others use it unchecked.
 */
#include "game/world/MovingBGObject.h"

#include <cassert>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace leapling {

void MovingBGObject::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("anim", anim);
}

void MovingBGObject::Awake() {
  anim = GetComponent<lp::Animator>();
  assert(anim && "a moving decoration is animated");
}

void MovingBGObject::OnEnable() { anim->SetSpeed(1); }

void MovingBGObject::Freeze() { anim->SetSpeed(0); }

void MovingBGObject::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
