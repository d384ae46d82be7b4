/*
 * Gathers the enabled renderers that have a picture and overlap the camera's view, sorts them by
 * copied keys, and lets them draw themselves through one shared world-to-screen map.
 */
#include "platform/render/SpritePass.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/render/SortingLayers.h"

namespace lp {

namespace {

// The keys are copied out once so that sorting does not go back to the renderers. The serial
// settles ties, since std::sort does not keep equal entries in their original order.
struct SortEntry {
  int layer;
  int order;
  float z;
  uint64_t serial;
  Renderer* renderer;
  bool operator<(const SortEntry& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    // Reversed on purpose: z 5 is drawn before z 1, which then covers it.
    if (z != o.z) return z > o.z;
    return serial < o.serial;
  }
};

}  // namespace

Affine2 SpritePass::WorldToScreen(const Camera& camera, const ScreenMetrics& metrics) {
  float ppu = camera.PixelsPerUnit();
  Vector2 eye = camera.transform()->position().xy();
  Vector2 center = metrics.VirtualToScreen({ScreenMetrics::kVirtualWidth * 0.5f, ScreenMetrics::kVirtualHeight * 0.5f});
  // Scales by ppu, turns y downwards and puts the eye at the screen centre. With ppu 64, eye (2,
  // 1) and centre (640, 360) the offsets are 512 and 424, so the eye maps to 128 + 512 = 640 and
  // -64 + 424 = 360.
  return {ppu, 0.f, 0.f, -ppu, center.x - eye.x * ppu, center.y + eye.y * ppu};
}

std::vector<Renderer*> SpritePass::VisibleInOrder(const World& world, const Camera& camera) {
  Bounds view = camera.ViewBounds();
  std::vector<SortEntry> entries;
  for (Renderer* r : Renderer::EnabledIn(world)) {
    if (!r->HasPicture() || !view.Overlaps(r->bounds())) continue;
    entries.push_back({SortingLayers::IndexOf(r->sortingLayer), r->sortingOrder, r->transform()->position().z,
                       r->serial(), r});
  }
  std::sort(entries.begin(), entries.end());
  std::vector<Renderer*> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.renderer);
  return out;
}

void SpritePass::Draw(const World& world, const Camera& camera, const ScreenMetrics& metrics, Painter& painter) {
  Affine2 worldToScreen = WorldToScreen(camera, metrics);
  Bounds view = camera.ViewBounds();
  for (Renderer* r : VisibleInOrder(world, camera)) r->Draw(worldToScreen, view, painter);
}

}  // namespace lp
