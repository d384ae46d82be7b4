/*
 * Draws a strip once and counts, row by row, the pixels that differ between pairs of columns. The
 * pair that meets at the join gives one count, and the pairs just inside each edge give the
 * measure of what is normal for this drawing. The verdict itself is left to SeamReport, which
 * weighs the two counts.
 */
#include "tools/spritesheet/SeamCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/spritesheet/SvgRasterizer.h"

namespace spritesheet {

namespace {

// Channel difference from which two pixels look different; colours count by their alpha,
// so that two fully transparent pixels match whatever colour they carry.
constexpr int kVisibleDifference = 24;

// All four values must be closer than the limit: a difference of 23 matches, 24 does not. Alpha is
// compared as well, because opaque black and full transparency both weigh 0 in colour.
bool LookAlike(Rgba a, Rgba b) {
  auto weighted = [](uint8_t channel, uint8_t alpha) { return channel * alpha / 255; };
  return std::abs(weighted(a.r, a.a) - weighted(b.r, b.a)) < kVisibleDifference &&
         std::abs(weighted(a.g, a.a) - weighted(b.g, b.a)) < kVisibleDifference &&
         std::abs(weighted(a.b, a.a) - weighted(b.b, b.a)) < kVisibleDifference &&
         std::abs(a.a - b.a) < kVisibleDifference;
}

int DifferingPixels(const RgbaImage& image, int columnA, int columnB) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) count += LookAlike(image.At(columnA, y), image.At(columnB, y)) ? 0 : 1;
  return count;
}

}  // namespace

// Searching backwards from position 0 can only match at the start, so this is a prefix test.
bool SeamCheck::AppliesTo(const std::string& spriteName) { return spriteName.rfind("bg/", 0) == 0; }

std::optional<SeamReport> SeamCheck::Measure(const SvgDocument& document, int widthPx, std::string* error) {
  const ViewBox& box = document.Box();
  // With four columns, the two neighbouring pairs share no column.
  const int width = std::max(widthPx, 4);
  // Keeps the strip's proportions: a box of 1280 by 640 drawn 640 wide is 320 high.
  const int height = std::max(1, static_cast<int>(std::lround(box.height * width / box.width)));
  const auto image = SvgRasterizer::Draw(document.Text(), width, height, error);
  if (!image) return std::nullopt;
  const int last = image->Width() - 1;
  SeamReport report;
  report.widthPx = image->Width();
  report.heightPx = image->Height();
  report.acrossSeam = DifferingPixels(*image, last, 0);
  report.besideSeam = std::max(DifferingPixels(*image, last - 1, last), DifferingPixels(*image, 0, 1));
  return report;
}

}  // namespace spritesheet
