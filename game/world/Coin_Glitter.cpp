/*
 * Runs the sparkle's animator and switches the object off at its end. Speed 0 holds the animation
 * where it is, so its closing DestroyIt call waits for Unfreeze.
 */
#include "game/world/Coin_Glitter.h"

#include <cassert>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace leapling {

void Coin_Glitter::Awake() {
  anim = GetComponent<lp::Animator>();
  assert(anim && "a coin's sparkle is animated");
}

void Coin_Glitter::DestroyIt() { gameObject()->SetActive(false); }
void Coin_Glitter::Freeze() { anim->SetSpeed(0); }
void Coin_Glitter::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
