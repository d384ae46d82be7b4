/*
 * Tests the tag on the touched object itself before searching it and its children for a Monster; a
 * tagged object without one is ignored.
 */
#include "game/enemies/KillMonsterBox.h"

#include "game/enemies/Monster.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

void KillMonsterBox::OnTriggerEnter2D(lp::Collider2D* other) {
  lp::GameObject& touched = *other->gameObject();
  if (!touched.CompareTag("MonsterBallKnock")) return;
  if (Monster* monster = touched.GetComponentInChildren<Monster>()) monster->GotHit();
}

}  // namespace leapling
