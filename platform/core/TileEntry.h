#pragma once
// How a tile renderer's `tiles` list packs one tile into an int: the index of its sprite
// in the renderer's `sprites`, shifted left by kFlipBits, plus its flips. Shared by the
// map loader that writes the list and the renderer that reads it.
namespace lp {

struct TileEntry {
  static constexpr int kFlipX = 1;  // mirrored left to right
  static constexpr int kFlipY = 2;  // upside down
  static constexpr int kFlipBits = 2;

  static constexpr int Pack(int spriteIndex, bool flipX, bool flipY) {
    return (spriteIndex << kFlipBits) | (flipX ? kFlipX : 0) | (flipY ? kFlipY : 0);
  }
  // The sprite's index, or -1 for a negative entry.
  static constexpr int SpriteIndex(int entry) { return entry < 0 ? -1 : entry >> kFlipBits; }
};

}  // namespace lp
