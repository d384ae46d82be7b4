#pragma once
// The root of an interface. A screen canvas covers the whole output in virtual pixels
// (1280x720 and more on wider or taller windows; see ScreenMetrics); a world canvas
// sits at its object in the world, `pixelsPerUnit` of its pixels to a world unit, and
// is drawn over the world's sprites. Canvases draw in ascending sortingOrder (ties in
// creation order), the elements of one canvas parent first, children in order.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace lp {

class World;

enum class CanvasMode { Screen, World };

class Canvas : public Component {
  LP_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  CanvasMode renderMode = CanvasMode::Screen;
  float pixelsPerUnit = 64.f;  // world canvases only; > 0

  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The enabled canvases of `world` that are not inside another canvas, in drawing order.
  static std::vector<Canvas*> RootsInOrder(const World& world);
  uint64_t serial() const { return serial_; }

 private:
  static std::vector<Canvas*>& Enabled();
  uint64_t serial_ = NextSerial();
  static uint64_t NextSerial();
};

}  // namespace lp
