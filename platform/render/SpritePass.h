#pragma once
// Draws the world: every enabled sprite of a world that the camera sees, back to
// front by sorting layer, sortingOrder, farther z first, then creation order.
#include <vector>

#include "platform/render/Affine2.h"

namespace lp {

class Camera;
class Painter;
class SpriteRenderer;
class World;
struct ScreenMetrics;

class SpritePass {
 public:
  // The map from world units (y up) to screen coordinates for `camera`.
  static Affine2 WorldToScreen(const Camera& camera, const ScreenMetrics& metrics);
  // The sprites `camera` sees, in drawing order.
  static std::vector<SpriteRenderer*> VisibleInOrder(const World& world, const Camera& camera);
  static void Draw(const World& world, const Camera& camera, const ScreenMetrics& metrics, Painter& painter);

 private:
  static void DrawOne(const SpriteRenderer& renderer, const Affine2& worldToScreen, Painter& painter);
  static void DrawTiled(const SpriteRenderer& renderer, int spriteId, const Affine2& localToScreen, Painter& painter);
};

}  // namespace lp
