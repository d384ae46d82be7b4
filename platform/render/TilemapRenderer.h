#pragma once
// Draws many tiles of a tile layer as one renderer: each tile a sprite at its own size,
// centred at its position in the object's space, mirrored as asked, in list order. The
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

  void Reflect(FieldVisitor& v) override;

  // The tiles both lists give.
  size_t TileCount() const { return std::min(tiles.size(), positions.size()); }

  bool HasPicture() const override;
  Bounds bounds() const override;
  void Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const override;

 private:
  // The catalog id of a tile's sprite, or kNoSprite for an index out of range.
  int SpriteOf(int tile) const;
  const Bounds& LocalBounds() const;

  mutable std::vector<SpriteHandle> handles_;
  mutable Bounds localBounds_;
  mutable bool boundsKnown_ = false;
};

}  // namespace lp
