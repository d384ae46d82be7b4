/*
 * Tracks the enabled cameras in one list shared by all worlds, picks a world's main camera from
 * it, and converts between world, viewport and virtual screen points using the camera's position
 * and view size.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lp {

void Camera::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("orthographicSize", orthographicSize);
  v.Field("backgroundColor", backgroundColor);
}

std::vector<Camera*>& Camera::Enabled() {
  // In the order they were enabled: for a scene that is its file order.
  static std::vector<Camera*> cameras;
  return cameras;
}

void Camera::OnEnable() {
  Enabled().push_back(this);
  // The world's main view is what the main camera shows, whichever camera that is then.
  world()->SetViewFinder([](const World& w) -> std::optional<Bounds> {
    const Camera* main = MainIn(w);
    if (!main) return std::nullopt;
    return main->ViewBounds();
  });
}

void Camera::OnDisable() {
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
  World* world = World::Current();
  return world ? MainIn(*world) : nullptr;
}

Camera* Camera::MainIn(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : Enabled()) {
    if (c->world() != &world) continue;
    // The first enabled camera with the tag wins; without one, the first enabled camera of this
    // world serves, or null if there is none.
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Bounds Camera::ViewBounds() const {
  return {transform()->position().xy(), ViewSize() * 0.5f};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 eye = transform()->position();
  Vector2 view = ViewSize();
  // Viewport 0.5 is the camera's centre: with eye.x = 2 and a view 16 wide, viewport x = 1 gives 2
  // + 0.5 * 16 = 10.
  return {eye.x + (viewport.x - 0.5f) * view.x, eye.y + (viewport.y - 0.5f) * view.y, eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 eye = transform()->position();
  Vector2 view = ViewSize();
  return {(world.x - eye.x) / view.x + 0.5f, (world.y - eye.y) / view.y + 0.5f, world.z - eye.z};
}

Vector2 Camera::WorldToVirtualPoint(Vector2 world) const {
  Vector3 v = WorldToViewportPoint(world);
  // Viewport y grows upwards and virtual y downwards, hence the flip: 0.75 lands a quarter of the
  // height from the top.
  return {v.x * ScreenMetrics::kVirtualWidth, (1.f - v.y) * ScreenMetrics::kVirtualHeight};
}

}  // namespace lp
