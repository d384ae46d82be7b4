#include "tools/spritesheet/SeamCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/spritesheet/SvgRasterizer.h"

namespace spritesheet {

namespace {

// Channel difference below which two pixels look the same; colours count by their alpha,
// so that two fully transparent pixels match whatever colour they carry.
constexpr int kVisibleDifference = 24;

bool LookAlike(Rgba a, Rgba b) {
  auto weighted = [](uint8_t channel, uint8_t alpha) { return channel * alpha / 255; };
  return std::abs(weighted(a.r, a.a) - weighted(b.r, b.a)) < kVisibleDifference &&
         std::abs(weighted(a.g, a.a) - weighted(b.g, b.a)) < kVisibleDifference &&
         std::abs(weighted(a.b, a.a) - weighted(b.b, b.a)) < kVisibleDifference &&
         std::abs(a.a - b.a) < kVisibleDifference;
}

}  // namespace

bool SeamCheck::AppliesTo(const std::string& spriteName) { return spriteName.rfind("bg/", 0) == 0; }

std::optional<SeamReport> SeamCheck::Measure(const SvgDocument& document, int widthPx, std::string* error) {
  const int width = std::max(2, widthPx + widthPx % 2);
  const ViewBox& box = document.Box();
  const int height = std::max(1, static_cast<int>(std::lround(box.height * width / box.width)));
  auto plain = SvgRasterizer::Draw(document.Text(), width, height, error);
  if (!plain) return std::nullopt;
  auto moved = SvgRasterizer::Draw(document.TextWithViewBoxMovedBy(box.width / 2), width, height, error);
  if (!moved) return std::nullopt;

  SeamReport report;
  report.widthPx = plain->Width();
  report.heightPx = plain->Height();
  const int w = std::min(plain->Width(), moved->Width());
  const int h = std::min(plain->Height(), moved->Height());
  const int half = w / 2;
  std::vector<int> columnMismatches(w, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int plainX = (x + half) % w;
      if (!LookAlike(moved->At(x, y), plain->At(plainX, y))) ++columnMismatches[plainX];
    }
  }
  for (int x = 0; x < w; ++x) {
    report.mismatchedPixels += columnMismatches[x];
    if (columnMismatches[x] > report.worstColumnMismatches) {
      report.worstColumnMismatches = columnMismatches[x];
      report.worstColumn = x;
    }
  }
  return report;
}

}  // namespace spritesheet
