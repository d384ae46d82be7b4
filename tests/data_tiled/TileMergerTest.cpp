/*
 * Checks that TileMerger::Merge covers the solid cells of a grid with boxes that neither overlap
 * nor spill over, and that it needs just the expected number of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/TileMerger.h"

namespace {

// Rows of '#' (solid) and '.' (empty), all of one width.
std::vector<bool> Grid(const std::vector<std::string>& rows) {
  // Filled row by row, so a cell lies at row * width + column.
  std::vector<bool> solid;
  for (const auto& row : rows)
    for (char c : row) solid.push_back(c == '#');
  return solid;
}

TEST(TileMerger, CoversEverySolidCellExactlyOnceWithFewBoxes) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    size_t expectedBoxes;
  };
  // Equal runs in consecutive rows join into one box. In the staircase each row's run is longer
  // than the one above, so it takes four.
  const Case cases[] = {
      {"nothing solid", {"....", "...."}, 0},
      {"one run", {"....", "####"}, 1},
      {"a solid block", {"###", "###", "###"}, 1},
      {"runs split by a gap", {"##..##", "##..##"}, 2},
      {"a step on a floor", {"....##", "....##", "######"}, 2},
      {"a staircase", {"...#", "..##", ".###", "####"}, 4},
      {"a pillar on a wider floor", {"..#..", "..#..", "#####"}, 2},
      {"a ledge over a gap", {"######", "#....#", "#....#"}, 3},
  };
  for (const auto& c : cases) {
    int width = static_cast<int>(c.rows[0].size()), height = static_cast<int>(c.rows.size());
    std::vector<bool> solid = Grid(c.rows);
    auto boxes = lp::TileMerger::Merge(solid, width, height);
    // Counts the boxes over each cell: 0 on a solid cell is a hole, 2 an overlap.
    std::vector<int> cover(solid.size(), 0);
    for (const auto& b : boxes)
      for (int r = b.row; r < b.row + b.height; ++r)
        for (int col = b.column; col < b.column + b.width; ++col) ++cover[r * width + col];
    for (size_t i = 0; i < solid.size(); ++i) EXPECT_EQ(cover[i], solid[i] ? 1 : 0) << c.what << " cell " << i;
    EXPECT_EQ(boxes.size(), c.expectedBoxes) << c.what;
  }
}

}  // namespace
