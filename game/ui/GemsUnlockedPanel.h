#pragma once
// The panel that announces gems just received: their number and a heap of gems that grows
// with it. Its fades are states of the dialogs' animators.
#include <array>

#include "platform/core/Component.h"

namespace lp {
class Image;
class Text;
}  // namespace lp

namespace leapling {

class GemsUnlockedPanel : public lp::Component {
  LP_COMPONENT(GemsUnlockedPanel)

 public:
  lp::Text* gemsText = nullptr;   // setting
  lp::Image* gemsImage = nullptr;  // setting
  lp::SpriteRef gems1, gems2, gems3, gems4, gems5, gems6;  // heaps from small to large

  void Reflect(lp::FieldVisitor& v) override;

  // Shows `gemsCount` in decimal and the heap for it.
  void Display(int gemsCount);
  // Animation event at the end of its fade-out.
  void DeactivateObject();
  // The close button's own call; closing is the dialogs' YouGotGemsFadeOut.
  void CloseButtonPressed() {}

  // Which heap, 1..6, shows `gemsCount` gems: up to 100, 300, 600, 1500, 3000, above.
  static int HeapFor(int gemsCount);
};

}  // namespace leapling
