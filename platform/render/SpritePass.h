#pragma once
// Draws the world: every enabled renderer of a world that the camera sees, back to
// front by sorting layer, sortingOrder, farther z first, then creation order.
#include <vector>

#include "platform/render/Affine2.h"

namespace lp {

class Camera;
class Painter;
class Renderer;
class World;
struct ScreenMetrics;

class SpritePass {
 public:
  // The map from world units (y up) to screen coordinates for `camera`.
  static Affine2 WorldToScreen(const Camera& camera, const ScreenMetrics& metrics);
  // The renderers `camera` sees, in drawing order.
  static std::vector<Renderer*> VisibleInOrder(const World& world, const Camera& camera);
  static void Draw(const World& world, const Camera& camera, const ScreenMetrics& metrics, Painter& painter);
};

}  // namespace lp
