/*
 * Writes the gem count into a label, padded with zeros, either silently or with a bump animation.
 * The label is found in Awake, so the count can be set only after that.
 */
#include "game/ui/GemsIndicator.h"

#include "game/level/LevelNumbers.h"
#include "game/SceneLookups.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace leapling {

void GemsIndicator::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gemsText", gemsText);
  v.Required("anim", anim);
}

void GemsIndicator::Awake() {
  gemsText = &SceneLookups::Require(gameObject()->GetComponentInChildren<lp::Text>(true), *this, "a label");
}

void GemsIndicator::LoadGemsText(int gemsNo) { gemsText->text = LevelNumbers::Padded(gemsNo, kDigits); }

void GemsIndicator::UpdateGemsText(int gemsNo) {
  LoadGemsText(gemsNo);
  // Played after the text is set, so the bump goes with the new number.
  anim->Play("gameUI_text_shrink");
}

void GemsIndicator::FadeOutComplete() { gameObject()->SetActive(false); }

}  // namespace leapling
