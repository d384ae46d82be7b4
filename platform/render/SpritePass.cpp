#include "platform/render/SpritePass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"

namespace lp {

namespace {

// A tiled strip of thousands of tiles is a data mistake; this keeps it from stalling a frame.
constexpr int kMaxTilesPerSprite = 4096;

struct SortEntry {
  int layer;
  int order;
  float z;
  uint64_t serial;
  SpriteRenderer* renderer;
  bool operator<(const SortEntry& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (z != o.z) return z > o.z;
    return serial < o.serial;
  }
};

}  // namespace

Affine2 SpritePass::WorldToScreen(const Camera& camera, const ScreenMetrics& metrics) {
  float ppu = camera.PixelsPerUnit();
  Vector2 eye = camera.transform()->position().xy();
  Vector2 center = metrics.VirtualToScreen({ScreenMetrics::kVirtualWidth * 0.5f, ScreenMetrics::kVirtualHeight * 0.5f});
  return {ppu, 0.f, 0.f, -ppu, center.x - eye.x * ppu, center.y + eye.y * ppu};
}

std::vector<SpriteRenderer*> SpritePass::VisibleInOrder(const World& world, const Camera& camera) {
  Bounds view = camera.ViewBounds();
  std::vector<SortEntry> entries;
  for (SpriteRenderer* r : SpriteRenderer::EnabledIn(world)) {
    if (r->SpriteId() == SpriteCatalog::kNoSprite || !view.Overlaps(r->bounds())) continue;
    entries.push_back({SortingLayers::IndexOf(r->sortingLayer), r->sortingOrder, r->transform()->position().z,
                       r->serial(), r});
  }
  std::sort(entries.begin(), entries.end());
  std::vector<SpriteRenderer*> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.renderer);
  return out;
}

void SpritePass::Draw(const World& world, const Camera& camera, const ScreenMetrics& metrics, Painter& painter) {
  Affine2 worldToScreen = WorldToScreen(camera, metrics);
  for (SpriteRenderer* r : VisibleInOrder(world, camera)) DrawOne(*r, worldToScreen, painter);
}

void SpritePass::DrawOne(const SpriteRenderer& r, const Affine2& worldToScreen, Painter& painter) {
  const Transform& t = *r.transform();
  Vector2 scale = t.lossyScale().xy();
  if (r.flipX) scale.x = -scale.x;
  if (r.flipY) scale.y = -scale.y;
  Affine2 localToScreen = worldToScreen * Affine2::Translation(t.position().xy()) * Affine2::Rotation(t.rotation()) *
                          Affine2::Scaling(scale);
  int id = r.SpriteId();
  if (r.drawMode == SpriteDrawMode::Tiled) {
    DrawTiled(r, id, localToScreen, painter);
    return;
  }
  Vector2 half = r.DrawSize() * 0.5f;
  painter.DrawSprite(id, ScreenQuad::FromAffine(localToScreen, -half, half, r.color));
}

void SpritePass::DrawTiled(const SpriteRenderer& r, int id, const Affine2& localToScreen, Painter& painter) {
  Vector2 tile = SpriteCatalog::Instance().SizeInUnits(id);
  Vector2 area = r.DrawSize();
  if (tile.x <= 0.f || tile.y <= 0.f) return;
  int columns = static_cast<int>(std::ceil(area.x / tile.x - 1e-4f));
  int rows = static_cast<int>(std::ceil(area.y / tile.y - 1e-4f));
  if (columns <= 0 || rows <= 0 || columns * rows > kMaxTilesPerSprite) return;
  Vector2 topLeft{-area.x * 0.5f, area.y * 0.5f};
  for (int row = 0; row < rows; ++row) {
    float top = topLeft.y - static_cast<float>(row) * tile.y;
    float bottom = std::max(top - tile.y, -area.y * 0.5f);
    for (int column = 0; column < columns; ++column) {
      float left = topLeft.x + static_cast<float>(column) * tile.x;
      float right = std::min(left + tile.x, area.x * 0.5f);
      SpritePart part{0.f, 0.f, (right - left) / tile.x, (top - bottom) / tile.y};
      painter.DrawSprite(id, ScreenQuad::FromAffine(localToScreen, {left, bottom}, {right, top}, r.color), part);
    }
  }
}

}  // namespace lp
