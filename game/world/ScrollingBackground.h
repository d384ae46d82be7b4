#pragma once
// A background strip that scrolls with parallax and never ends: its children are its
// pieces, side by side `backgroundLength` apart in child order. After every update the
// strip follows `ParallaxSpeed` of the camera's move in x (0: fixed in the world, 1: fixed
// in the view), and when the camera comes within `viewZone` of the rightmost piece, the
// leftmost one moves to the right end: one piece per frame, only ever to the right. The
// strip moves by the camera's whole x times ParallaxSpeed in its first frame (its last
// camera x starts at 0), which the map loader allows for when it places a strip.
#include <vector>

#include "platform/core/Component.h"

namespace leapling {

class ScrollingBackground : public lp::Component {
  LP_COMPONENT(ScrollingBackground)

 public:
  float backgroundLength = 20;  // units: the width of one piece
  float ParallaxSpeed = 0;
  lp::Transform* CameraTransform = nullptr;
  std::vector<lp::Transform*> BackgroundTransforms;
  float viewZone = 10;  // units
  int leftIndex = 0, rightIndex = 0;
  float lastCameraX = 0, deltaX = 0;

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace leapling
