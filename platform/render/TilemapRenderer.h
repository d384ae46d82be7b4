#pragma once
// Draws many tiles of a tile layer as one renderer: each tile a sprite at its own size,
// centred at its position in the object's space, flipped as asked (x and y swapped first,
// then mirrored), in list order; an animated tile shows the frame of the world's time. The
// map loader makes one per chunk of a layer, so that a level costs a few renderers
// instead of an object per tile. Sorted as every Renderer; tiles outside the view are
// skipped.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteHandle.h"

namespace lp {

class TilemapRenderer : public Renderer {
  LP_COMPONENT(TilemapRenderer)

 public:
  // The sprites the tiles use.
  std::vector<SpriteRef> sprites;
  // One entry per tile: its sprite and flips, packed as TileEntry says.
  std::vector<int> tiles;
  // One entry per tile: its centre in the object's local units. Set the lists before the
  // renderer is first drawn and keep them: its bounds are worked out once.
  std::vector<Vector2> positions;
  // The animations that animated tiles name, one after another: each is its number of
  // frames, then a sprite index and a duration in milliseconds (at least 1) per frame.
  // An animated tile shows the frame of the world's time since it started, looping.
  std::vector<int> animations;

  void Reflect(FieldVisitor& v) override;

  // The tiles both lists give.
  size_t TileCount() const { return std::min(tiles.size(), positions.size()); }

  bool HasPicture() const override;
  Bounds bounds() const override;
  void Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const override;

 private:
  // The catalog id of a tile's sprite at `ms` milliseconds of the world's time, or
  // kNoSprite for an index out of range.
  int SpriteOf(int tile, long long ms) const;
  int SpriteAt(int index) const;
  // Where each animation starts in `animations`; empty for a broken list.
  const std::vector<size_t>& AnimationStarts() const;
  const Bounds& LocalBounds() const;

  mutable std::vector<SpriteHandle> handles_;
  mutable std::vector<size_t> animationStarts_;
  mutable size_t animationsSeen_ = 0;
  mutable bool animationsKnown_ = false;
  mutable Bounds localBounds_;
  mutable bool boundsKnown_ = false;
};

}  // namespace lp
