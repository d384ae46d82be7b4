#include "platform/data/TileMerger.h"

#include <cstddef>

namespace lp {

namespace {
bool RunFits(const std::vector<bool>& solid, const std::vector<bool>& used, int width, int row, int column,
             int runWidth) {
  for (int c = column; c < column + runWidth; ++c) {
    size_t i = static_cast<size_t>(row) * width + c;
    if (!solid[i] || used[i]) return false;
  }
  return true;
}

void MarkUsed(std::vector<bool>& used, int width, const TileMerger::Box& box) {
  for (int r = box.row; r < box.row + box.height; ++r)
    for (int c = box.column; c < box.column + box.width; ++c) used[static_cast<size_t>(r) * width + c] = true;
}
}  // namespace

std::vector<TileMerger::Box> TileMerger::Merge(const std::vector<bool>& solid, int width, int height) {
  std::vector<Box> boxes;
  if (width <= 0 || height <= 0 || solid.size() < static_cast<size_t>(width) * height) return boxes;
  std::vector<bool> used(solid.size(), false);
  for (int row = 0; row < height; ++row) {
    int column = 0;
    while (column < width) {
      if (!RunFits(solid, used, width, row, column, 1)) {
        ++column;
        continue;
      }
      Box box{column, row, 1, 1};
      while (column + box.width < width && RunFits(solid, used, width, row, column + box.width, 1)) ++box.width;
      // Only a row whose run is exactly as wide may be stacked: a wider run below would
      // leave its ends for boxes of its own anyway, and a narrower one cannot be covered.
      while (row + box.height < height && RunFits(solid, used, width, row + box.height, column, box.width) &&
             (column + box.width == width ||
              !RunFits(solid, used, width, row + box.height, column + box.width, 1)) &&
             (column == 0 || !RunFits(solid, used, width, row + box.height, column - 1, 1)))
        ++box.height;
      MarkUsed(used, width, box);
      boxes.push_back(box);
      column += box.width;
    }
  }
  return boxes;
}

}  // namespace lp
