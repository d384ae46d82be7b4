#pragma once
// Merges the solid cells of a tile grid into few axis-aligned boxes, so that a level's
// ground costs a handful of static colliders instead of one per tile.
#include <vector>

namespace lp {

class TileMerger {
 public:
  // A box of whole cells: columns [column, column + width), rows [row, row + height),
  // rows counted from the top as in the grid.
  struct Box {
    int column = 0, row = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
  };

  // `solid` holds width × height flags, row by row from the top. Every solid cell ends
  // up in exactly one box; no box covers a cell that is not solid. Runs of a row are
  // merged first, then equal runs of the rows below are stacked onto them.
  static std::vector<Box> Merge(const std::vector<bool>& solid, int width, int height);
};

}  // namespace lp
