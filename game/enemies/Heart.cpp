/*
 * Takes the heart's own animator on creation, so Awake must have run before Play, which raises the
 * isPlay bool and leaves it set.
 */
#include "game/enemies/Heart.h"

#include <cassert>

#include "game/level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace leapling {

void Heart::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("anim", anim);
  v.Field("levelMan", levelMan);
}

void Heart::Awake() {
  anim = GetComponent<lp::Animator>();
  assert(anim && "a heart is animated");
}

void Heart::Play() { anim->SetBool("isPlay", true); }

}  // namespace leapling
