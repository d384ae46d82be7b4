/*
 * Checks two pieces of size arithmetic that need no display. The first fits a 1280x720 picture
 * into an output of another shape; the second reads the size of a sprite from the text of its SVG.
 * Both run as tables of cases, with printers that name the failing case readably.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/data/SvgSize.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/render/SpriteCatalog.h"

namespace lp {
namespace {

struct OutputCase {
  int width, height;
  float scale;
  Vector2 screenSize;
  Vector2 pictureOrigin;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ScreenMetricsTest : public ::testing::TestWithParam<OutputCase> {};

// The expected scale is the smaller of width / 1280 and height / 720. For 2340x1080 that is 1.5,
// the screen measures 1560x720 in picture units, and the picture starts at (1560 - 1280) / 2 =
// 140.
TEST_P(ScreenMetricsTest, ThePictureKeepsItsShapeCentredBetweenBars) {
  const OutputCase& c = GetParam();
  ScreenMetrics m = ScreenMetrics::ForOutput(c.width, c.height);
  EXPECT_FLOAT_EQ(m.scale, c.scale);
  EXPECT_NEAR(m.screenSize.x, c.screenSize.x, 1e-3f);
  EXPECT_NEAR(m.screenSize.y, c.screenSize.y, 1e-3f);
  EXPECT_NEAR(m.pictureOrigin.x, c.pictureOrigin.x, 1e-3f);
  EXPECT_NEAR(m.pictureOrigin.y, c.pictureOrigin.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ScreenMetricsTest,
                         ::testing::Values(OutputCase{1280, 720, 1, {1280, 720}, {0, 0}},
                                           OutputCase{2560, 1440, 2, {1280, 720}, {0, 0}},
                                           OutputCase{640, 360, 0.5f, {1280, 720}, {0, 0}},
                                           OutputCase{1920, 720, 1, {1920, 720}, {320, 0}},        // wider: bars left and right
                                           OutputCase{1280, 1024, 1, {1280, 1024}, {0, 152}},     // taller: bars above and below
                                           OutputCase{2340, 1080, 1.5f, {1560, 720}, {140, 0}}));  // a phone held sideways

struct SvgSizeCase {
  const char* svg;
  bool found;
  // Not compared when `found` is false.
  Vector2 size;
};

void PrintTo(const SvgSizeCase& c, std::ostream* os) { *os << c.svg; }

class SvgSizeTest : public ::testing::TestWithParam<SvgSizeCase> {};

TEST_P(SvgSizeTest, TheViewBoxGivesTheSizeElseWidthAndHeight) {
  const SvgSizeCase& c = GetParam();
  auto size = SvgSize::Parse(c.svg);
  // Must be fatal: the optional is dereferenced below when a size is expected.
  ASSERT_EQ(size.has_value(), c.found) << c.svg;
  if (c.found) {
    EXPECT_EQ(*size, c.size) << c.svg;
  }
}

// The viewBox wins over width and height, its numbers may be separated by commas, and its corner
// does not count: "-8 -8 80 72" is 80x72. Single quotes, line breaks and a "px" suffix are
// accepted, while an attribute whose name merely ends in viewBox is ignored.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    ::testing::Values(SvgSizeCase{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)", true, {64, 64}},
                      SvgSizeCase{R"(<svg width="10" height="10" viewBox="0,0,128,32">)", true, {128, 32}},
                      SvgSizeCase{R"(<?xml version="1.0"?><svg width="96px" height='48px'>)", true, {96, 48}},
                      SvgSizeCase{"<svg\n  viewBox='-8 -8 80 72'\n>", true, {80, 72}},
                      SvgSizeCase{R"(<svg data-viewBox="0 0 1 1" width="5" height="6">)", true, {5, 6}},
                      SvgSizeCase{R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, {}},
                      SvgSizeCase{"not an svg", false, {}}));

}  // namespace
}  // namespace lp
