#pragma once
// The gem counter beside the dialogs: the gems owned with at least four digits ("0005").
// Its fades are states of the dialogs' animators; the end of its fade-out switches it off.
#include "platform/core/Component.h"

namespace lp {
class Animator;
class Text;
}  // namespace lp

namespace leapling {

class GemsIndicator : public lp::Component {
  LP_COMPONENT(GemsIndicator)

 public:
  static constexpr int kDigits = 4;

  lp::Text* gemsText = nullptr;  // the first label among its children, taken on creation
  lp::Animator* anim = nullptr;  // setting: plays "gameUI_text_shrink" when the number changes

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  void LoadGemsText(int gemsNo);
  // The same, with the bump.
  void UpdateGemsText(int gemsNo);
  // Animation event at the end of the counter's fade-out.
  void FadeOutComplete();
};

}  // namespace leapling
