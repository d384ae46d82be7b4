#pragma once
// The world camera: orthographic, looking at its object's position, with a fixed view
// height in world units. It shows the 16:9 virtual picture; viewport coordinates run
// from (0, 0) at the bottom left of that picture to (1, 1) at its top right.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/ScreenMetrics.h"

namespace lp {

class World;

class Camera : public Component {
  LP_COMPONENT(Camera)

 public:
  // Half the view height in world units; the default shows 11.25 units in 720 pixels,
  // 64 pixels per unit. Must be > 0.
  float orthographicSize = 5.625f;
  // Fills the picture before the sprites are drawn.
  Color backgroundColor{0.45f, 0.72f, 0.95f, 1.f};

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera of the current world tagged "MainCamera", else its first
  // enabled camera, else null.
  static Camera* main();
  static Camera* MainIn(const World& world);

  // Width over height of the view: always that of the virtual picture.
  static constexpr float aspect() { return ScreenMetrics::kVirtualWidth / ScreenMetrics::kVirtualHeight; }
  // The size of the view in world units.
  Vector2 ViewSize() const { return {orthographicSize * 2.f * aspect(), orthographicSize * 2.f}; }
  Bounds ViewBounds() const;
  // Virtual pixels per world unit.
  float PixelsPerUnit() const { return ScreenMetrics::kVirtualHeight * 0.5f / orthographicSize; }

  // Viewport (x, y in 0..1, z the distance in front of the camera) to world; the
  // world point's z is the camera's z plus `viewport.z`.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // A world point on the virtual picture, in pixels from its top left (y down).
  Vector2 WorldToVirtualPoint(Vector2 world) const;

 private:
  static std::vector<Camera*>& Enabled();
};

}  // namespace lp
