/*
 * Drives one reusable score label, whose text and animator are looked up once in Awake and used by
 * the other methods.
 */
#include "game/level/ScoreEarnedText.h"

#include <cassert>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace leapling {

void ScoreEarnedText::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("anim", anim);
}

void ScoreEarnedText::Awake() {
  gameObject()->GetComponentsInChildren<lp::Text>(scoretexts, true);
  scoretext = scoretexts.empty() ? nullptr : scoretexts.front();
  anim = GetComponent<lp::Animator>();
  assert(scoretext && anim && "a floating score text has a label and its own animation");
}

void ScoreEarnedText::ShowScore(int score) { scoretext->text = std::to_string(score); }

// Deactivates the object without freeing it, so it can be shown again.
void ScoreEarnedText::Destroyit() { gameObject()->SetActive(false); }

// Speed 0 holds the animation where it is; Unfreeze continues at speed 1.
void ScoreEarnedText::Freeze() { anim->SetSpeed(0); }

void ScoreEarnedText::Unfreeze() { anim->SetSpeed(1); }

}  // namespace leapling
