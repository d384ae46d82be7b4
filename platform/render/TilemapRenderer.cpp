/*
 * Turns packed tile values into sprite draws. SpriteOf resolves a tile at a given time to a
 * catalog id, and both the bounds and the drawing are built on it. The bounds are gathered once in
 * local space and rotated into the world on request, while Draw composes a matrix for each tile
 * and culls it on its own. The const methods fill mutable caches on first use, so the lists must
 * be complete before bounds or a draw is asked for.
 */
#include "platform/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TileEntry.h"
#include "platform/core/World.h"
#include "platform/render/Affine2.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCatalog.h"

namespace lp {

void TilemapRenderer::Reflect(FieldVisitor& v) {
  Renderer::Reflect(v);
  v.Field("sprites", sprites);
  v.Field("tiles", tiles);
  v.Field("positions", positions);
  v.Field("animations", animations);
}

namespace {
// A tile's own half size, in its place: x and y swapped by a diagonal flip.
Vector2 PlacedHalf(Vector2 half, int tile) { return tile & TileEntry::kFlipDiagonal ? Vector2{half.y, half.x} : half; }
}  // namespace

int TilemapRenderer::SpriteAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return SpriteCatalog::kNoSprite;
  // The handles run parallel to sprites and are made on first use; the current name is passed to
  // Resolve on each call.
  if (handles_.size() != sprites.size()) handles_.resize(sprites.size());
  return handles_[static_cast<size_t>(index)].Resolve(sprites[static_cast<size_t>(index)].name);
}

const std::vector<size_t>& TilemapRenderer::AnimationStarts() const {
  // Like the bounds, worked out once the lists are set (again if the list grows).
  if (animationsKnown_ && animationsSeen_ == animations.size()) return animationStarts_;
  animationStarts_.clear();
  animationsKnown_ = true;
  animationsSeen_ = animations.size();
  for (size_t at = 0; at < animations.size();) {
    int frames = animations[at];
    // A block of n frames takes 1 + 2n entries: {2, 5, 100, 6, 200} needs 5 and fits exactly. A
    // bad frame count or a block running past the end empties the whole result, so animated tiles
    // then resolve to kNoSprite instead of reading out of range.
    if (frames <= 0 || at + 1 + 2 * static_cast<size_t>(frames) > animations.size()) {
      animationStarts_.clear();
      break;
    }
    animationStarts_.push_back(at);
    at += 1 + 2 * static_cast<size_t>(frames);
  }
  return animationStarts_;
}

int TilemapRenderer::SpriteOf(int tile, long long ms) const {
  int index = TileEntry::SpriteIndex(tile);
  if (!(tile & TileEntry::kAnimated)) return SpriteAt(index);
  const std::vector<size_t>& starts = AnimationStarts();
  if (index < 0 || static_cast<size_t>(index) >= starts.size()) return SpriteCatalog::kNoSprite;
  size_t at = starts[static_cast<size_t>(index)];
  int frames = animations[at];
  long long length = 0;
  // Durations below 1 count as 1 in both loops, which keeps the length above zero for the modulo.
  // The two must clamp alike, or the remainder could outlast the frames.
  for (int f = 0; f < frames; ++f) length += std::max(1, animations[at + 2 + 2 * static_cast<size_t>(f)]);
  long long into = ms % length;
  for (int f = 0; f < frames; ++f) {
    // With durations 100 and 200, ms 450 leaves 150: the first frame takes it to 50, the second
    // below zero, so the second is shown.
    into -= std::max(1, animations[at + 2 + 2 * static_cast<size_t>(f)]);
    if (into < 0) return SpriteAt(animations[at + 1 + 2 * static_cast<size_t>(f)]);
  }
  return SpriteCatalog::kNoSprite;
}

bool TilemapRenderer::HasPicture() const { return TileCount() > 0; }

const Bounds& TilemapRenderer::LocalBounds() const {
  if (boundsKnown_) return localBounds_;
  Vector2 lo{0.f, 0.f}, hi{0.f, 0.f};
  bool first = true;
  for (size_t i = 0; i < TileCount(); ++i) {
    // Time 0 picks the first frame of an animation, so the cached box does not depend on when it
    // is first asked for.
    int id = SpriteOf(tiles[i], 0);
    if (id == SpriteCatalog::kNoSprite) continue;
    Vector2 half = PlacedHalf(SpriteCatalog::Instance().SizeInUnits(id) * 0.5f, tiles[i]);
    Vector2 tileLo = positions[i] - half, tileHi = positions[i] + half;
    // The first tile with a sprite replaces the zero start values; otherwise the box would always
    // stretch to the origin. Without any such tile it stays empty at the origin.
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
  // The axis-aligned box around the rotated one: half sizes 2 and 1 turned by 90 degrees become 1
  // and 2.
  return {centre, {half.x * acs + half.y * asn, half.x * asn + half.y * acs}};
}

void TilemapRenderer::Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const {
  const Transform& t = *transform();
  Affine2 localToWorld = Affine2::Translation(t.position().xy()) * Affine2::Rotation(t.rotation()) *
                         Affine2::Scaling(t.lossyScale().xy());
  Affine2 localToScreen = worldToScreen * localToWorld;
  SpriteCatalog& catalog = SpriteCatalog::Instance();
  long long ms = static_cast<long long>(world()->clock().time * 1000);
  // Swapping x and y is the reflection across the line y = -x of the tile's own y-up space
  // (Tiled swaps them in its y-down space); the mirrorings come after it.
  const Affine2 kSwap{0, -1, -1, 0, 0, 0};
  for (size_t i = 0; i < TileCount(); ++i) {
    int id = SpriteOf(tiles[i], ms);
    if (id == SpriteCatalog::kNoSprite) continue;
    Vector2 half = catalog.SizeInUnits(id) * 0.5f;
    Vector2 placed = PlacedHalf(half, tiles[i]);
    const Affine2& m = localToWorld;
    Vector2 reach{std::fabs(m.a) * placed.x + std::fabs(m.c) * placed.y,
                  std::fabs(m.b) * placed.x + std::fabs(m.d) * placed.y};
    if (!view.Overlaps({m.Apply(positions[i]), reach})) continue;
    Vector2 mirror{tiles[i] & TileEntry::kFlipX ? -1.f : 1.f, tiles[i] & TileEntry::kFlipY ? -1.f : 1.f};
    Affine2 tileToScreen = localToScreen * Affine2::Translation(positions[i]) * Affine2::Scaling(mirror);
    if (tiles[i] & TileEntry::kFlipDiagonal) tileToScreen = tileToScreen * kSwap;
    // The quad takes the unswapped half size because kSwap already exchanges the axes; passing the
    // placed half would swap them twice.
    painter.DrawSprite(id, ScreenQuad::FromAffine(tileToScreen, -half, half, color));
  }
}

}  // namespace lp
