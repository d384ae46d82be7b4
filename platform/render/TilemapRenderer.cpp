#include "platform/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TileEntry.h"
#include "platform/render/Affine2.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalog.h"

namespace lp {

void TilemapRenderer::Reflect(FieldVisitor& v) {
  Renderer::Reflect(v);
  v.Field("sprites", sprites);
  v.Field("tiles", tiles);
  v.Field("positions", positions);
}

int TilemapRenderer::SpriteOf(int tile) const {
  int index = TileEntry::SpriteIndex(tile);
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return SpriteCatalog::kNoSprite;
  if (handles_.size() != sprites.size()) handles_.resize(sprites.size());
  return handles_[static_cast<size_t>(index)].Resolve(sprites[static_cast<size_t>(index)].name);
}

bool TilemapRenderer::HasPicture() const { return TileCount() > 0; }

const Bounds& TilemapRenderer::LocalBounds() const {
  if (boundsKnown_) return localBounds_;
  Vector2 lo{0.f, 0.f}, hi{0.f, 0.f};
  bool first = true;
  for (size_t i = 0; i < TileCount(); ++i) {
    int id = SpriteOf(tiles[i]);
    if (id == SpriteCatalog::kNoSprite) continue;
    Vector2 half = SpriteCatalog::Instance().SizeInUnits(id) * 0.5f;
    Vector2 tileLo = positions[i] - half, tileHi = positions[i] + half;
    lo = first ? tileLo : Vector2{std::min(lo.x, tileLo.x), std::min(lo.y, tileLo.y)};
    hi = first ? tileHi : Vector2{std::max(hi.x, tileHi.x), std::max(hi.y, tileHi.y)};
    first = false;
  }
  localBounds_ = Bounds::FromMinMax(lo, hi);
  boundsKnown_ = true;
  return localBounds_;
}

Bounds TilemapRenderer::bounds() const {
  const Transform& t = *transform();
  const Bounds& local = LocalBounds();
  Vector2 scale = t.lossyScale().xy();
  float r = t.rotation() * kPi / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  Vector2 c{local.center.x * scale.x, local.center.y * scale.y};
  Vector2 half{std::fabs(local.extents.x * scale.x), std::fabs(local.extents.y * scale.y)};
  Vector2 centre = t.position().xy() + Vector2{c.x * cs - c.y * sn, c.x * sn + c.y * cs};
  float acs = std::fabs(cs), asn = std::fabs(sn);
  return {centre, {half.x * acs + half.y * asn, half.x * asn + half.y * acs}};
}

void TilemapRenderer::Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const {
  const Transform& t = *transform();
  Affine2 localToWorld = Affine2::Translation(t.position().xy()) * Affine2::Rotation(t.rotation()) *
                         Affine2::Scaling(t.lossyScale().xy());
  Affine2 localToScreen = worldToScreen * localToWorld;
  SpriteCatalog& catalog = SpriteCatalog::Instance();
  for (size_t i = 0; i < TileCount(); ++i) {
    int id = SpriteOf(tiles[i]);
    if (id == SpriteCatalog::kNoSprite) continue;
    Vector2 half = catalog.SizeInUnits(id) * 0.5f;
    const Affine2& m = localToWorld;
    Vector2 reach{std::fabs(m.a) * half.x + std::fabs(m.c) * half.y, std::fabs(m.b) * half.x + std::fabs(m.d) * half.y};
    if (!view.Overlaps({m.Apply(positions[i]), reach})) continue;
    Vector2 mirror{tiles[i] & TileEntry::kFlipX ? -1.f : 1.f, tiles[i] & TileEntry::kFlipY ? -1.f : 1.f};
    Affine2 tileToScreen = localToScreen * Affine2::Translation(positions[i]) * Affine2::Scaling(mirror);
    painter.DrawSprite(id, ScreenQuad::FromAffine(tileToScreen, -half, half, color));
  }
}

}  // namespace lp
