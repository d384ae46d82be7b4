#pragma once
// How a tile renderer's `tiles` list packs one tile into an int: the index of its sprite
// in the renderer's `sprites` (or, for an animated tile, of its animation), shifted left
// by kFlagBits, plus its flags. Shared by the map loader that writes the list and the
// renderer that reads it.
namespace lp {

struct TileEntry {
  static constexpr int kFlipX = 1;         // mirrored left to right
  static constexpr int kFlipY = 2;         // upside down
  static constexpr int kFlipDiagonal = 4;  // x and y swapped, before the other flips
  static constexpr int kAnimated = 8;      // the index names an animation, not a sprite
  static constexpr int kFlagBits = 4;

  static constexpr int Pack(int index, bool flipX, bool flipY, bool flipDiagonal = false, bool animated = false) {
    return (index << kFlagBits) | (flipX ? kFlipX : 0) | (flipY ? kFlipY : 0) | (flipDiagonal ? kFlipDiagonal : 0) |
           (animated ? kAnimated : 0);
  }
  // The index of the sprite (or animation), or -1 for a negative entry.
  static constexpr int SpriteIndex(int entry) { return entry < 0 ? -1 : entry >> kFlagBits; }
};

}  // namespace lp
