#pragma once
// Fades and locks a part of an interface: everything at and below this object is
// drawn with its alpha multiplied by `alpha`, cannot be pressed unless `interactable`,
// and lets pointers through to what lies behind unless `blocksRaycasts`. Nested
// groups multiply their alphas and combine their flags.
#include "platform/core/Component.h"

namespace lp {

class CanvasGroup : public Component {
  LP_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;

  void Reflect(FieldVisitor& v) override;
};

}  // namespace lp
