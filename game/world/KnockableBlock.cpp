/*
 * Answers the body's animation calls and the left shredder. Both ways of removing a block end in
 * DestroyIt, which switches off the parent and with it the body and the bump trigger below.
 */
#include "game/world/KnockableBlock.h"

#include <cassert>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void KnockableBlock::Awake() {
  anim = GetComponent<lp::Animator>();
  assert(anim && gameObject()->parent() && "a block body is animated and sits under its holder");
}

void KnockableBlock::OnTriggerEnter2D(lp::Collider2D* other) {
  if (other->gameObject()->CompareTag("Left_Shredder")) DestroyIt();
}

void KnockableBlock::SetIsJumpBool() { anim->SetBool("isJump", false); }

void KnockableBlock::DestroyIt() { gameObject()->parent()->SetActive(false); }

}  // namespace leapling
