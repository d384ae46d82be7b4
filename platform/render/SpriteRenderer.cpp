/*
 * Draws a sprite as one quad stretched over its size, or as a grid of tiles cut off at the right
 * and bottom edges. Both modes work in local units centred on the object and share one
 * local-to-screen map. The sprite id comes through a cached handle, so changing the name takes
 * effect at the next call that needs the id.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Affine2.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalog.h"

namespace lp {

namespace {
const EnumNames kDrawModes = {{"Simple", static_cast<int>(SpriteDrawMode::Simple)},
                              {"Tiled", static_cast<int>(SpriteDrawMode::Tiled)}};

// A tiled strip of thousands of tiles is a data mistake; this keeps it from stalling a frame.
constexpr int kMaxTilesPerSprite = 4096;
}  // namespace

void SpriteRenderer::Reflect(FieldVisitor& v) {
  Renderer::Reflect(v);
  v.Field("sprite", sprite);
  v.Field("size", size);
  v.Enum("drawMode", drawMode, kDrawModes);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
}

int SpriteRenderer::SpriteId() const { return handle_.Resolve(sprite.name); }

bool SpriteRenderer::HasPicture() const { return SpriteId() != SpriteCatalog::kNoSprite; }

Vector2 SpriteRenderer::DrawSize() const {
  // Both sides must be positive; a size such as (3, 0) falls back to the sprite's own size on both
  // axes.
  if (size.x > 0.f && size.y > 0.f) return size;
  int id = SpriteId();
  if (id == SpriteCatalog::kNoSprite) return {};
  return SpriteCatalog::Instance().SizeInUnits(id);
}

Bounds SpriteRenderer::bounds() const {
  Vector2 scale = transform()->lossyScale().xy();
  Vector2 half = DrawSize() * 0.5f;
  // Absolute values, because a mirroring negative scale must not give negative extents.
  half = {std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
  float r = transform()->rotation() * kPi / 180.f;
  float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
  // The upright box around the turned rectangle: half extents (2, 1) turned by 90 degrees become
  // (1, 2).
  return {transform()->position().xy(), {half.x * cs + half.y * sn, half.x * sn + half.y * cs}};
}

void SpriteRenderer::Draw(const Affine2& worldToScreen, const Bounds& /*view*/, Painter& painter) const {
  const Transform& t = *transform();
  Vector2 scale = t.lossyScale().xy();
  // A flip on top of a negative scale cancels out.
  if (flipX) scale.x = -scale.x;
  if (flipY) scale.y = -scale.y;
  // Applied from right to left: scale, rotate, move into the world, then map to the screen.
  Affine2 localToScreen = worldToScreen * Affine2::Translation(t.position().xy()) * Affine2::Rotation(t.rotation()) *
                          Affine2::Scaling(scale);
  int id = SpriteId();
  if (drawMode == SpriteDrawMode::Tiled) {
    // Tiled drawing looks the id up in the catalog, so it needs a real one; SpritePass ensures
    // this by checking HasPicture first.
    DrawTiled(id, localToScreen, painter);
    return;
  }
  Vector2 half = DrawSize() * 0.5f;
  painter.DrawSprite(id, ScreenQuad::FromAffine(localToScreen, -half, half, color));
}

void SpriteRenderer::DrawTiled(int id, const Affine2& localToScreen, Painter& painter) const {
  Vector2 tile = SpriteCatalog::Instance().SizeInUnits(id);
  Vector2 area = DrawSize();
  if (tile.x <= 0.f || tile.y <= 0.f) return;
  // The small subtraction keeps rounding error from adding an empty column: a ratio of 3.00001
  // gives 3, while 2.5 still gives 3.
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
      // The share of the picture to show, so a cut tile is cropped and not squeezed. With area 2.5
      // and tile 1, the third column runs from 0.75 to 1.25 and shows 0.5 of the width.
      SpritePart part{0.f, 0.f, (right - left) / tile.x, (top - bottom) / tile.y};
      painter.DrawSprite(id, ScreenQuad::FromAffine(localToScreen, {left, bottom}, {right, top}, color), part);
    }
  }
}

}  // namespace lp
