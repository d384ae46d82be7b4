/*
 * Treats the child pieces as a ring, with `leftIndex` and `rightIndex` marking its ends, and moves
 * a piece by changing its position while the list keeps its order. Start collects the pieces and
 * resets both ends, so the children must stand from left to right by then.
 */
#include "game/world/ScrollingBackground.h"

#include <cassert>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace leapling {

void ScrollingBackground::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("backgroundLength", backgroundLength);
  v.Field("ParallaxSpeed", ParallaxSpeed);
  v.Field("viewZone", viewZone);
  v.Field("leftIndex", leftIndex);
  v.Field("rightIndex", rightIndex);
  v.Field("lastCameraX", lastCameraX);
  v.Field("deltaX", deltaX);
}

void ScrollingBackground::Start() {
  lp::Camera* camera = lp::Camera::MainIn(*world());
  assert(camera && "a background strip scrolls with the main camera");
  CameraTransform = camera->transform();
  BackgroundTransforms.clear();
  for (const auto& piece : gameObject()->children()) BackgroundTransforms.push_back(piece->transform());
  assert(!BackgroundTransforms.empty() && "a background strip has at least one piece");
  leftIndex = 0;
  rightIndex = static_cast<int>(BackgroundTransforms.size()) - 1;
}

void ScrollingBackground::LateUpdate() {
  float cameraX = CameraTransform->position().x;
  deltaX = cameraX - lastCameraX;
  // Moves the pieces along with the strip, so it has to precede the test against the rightmost
  // one.
  transform()->Translate({deltaX * ParallaxSpeed, 0, 0});
  lastCameraX = cameraX;
  lp::Transform* right = BackgroundTransforms[rightIndex];
  if (!(cameraX > right->position().x - viewZone)) return;
  lp::Transform* left = BackgroundTransforms[leftIndex];
  // With the rightmost piece at 40, a length of 20 and a zone of 10, a camera beyond 30 sends the
  // leftmost piece to 60.
  left->SetPosition({right->position().x + backgroundLength, left->position().y, 0});
  rightIndex = leftIndex;
  // With three pieces the ends go from 0 and 2 to 1 and 0: the moved piece is now the rightmost.
  leftIndex = (leftIndex + 1) % static_cast<int>(BackgroundTransforms.size());
}

}  // namespace leapling
