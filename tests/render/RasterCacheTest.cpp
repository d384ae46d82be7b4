// The raster cache: pictures the build drew from the sprites' SVGs, read back instead of
// drawing the SVG again, never when the SVG has changed since.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "HeadlessDisplayTest.h"
#include "platform/render/Display.h"
#include "platform/render/RasterFile.h"

namespace lp::testing {
namespace {

// The cases cover a single pixel, no repeats at all, one long run, and runs at the start, middle
// and end of a row.
TEST(RasterFileCode, PixelsComeBackAsTheyWentInWhateverTheirRuns) {
  const std::vector<std::vector<uint32_t>> cases = {
      {0xFF112233u},
      {1, 2, 3, 4, 5},
      std::vector<uint32_t>(1000, 0u),
      {7, 7, 7, 7, 1, 2, 9, 9, 9, 9, 9, 3},
      {5, 5, 6, 6, 6, 6, 6, 6, 6, 5, 5},
  };
  for (const auto& pixels : cases) {
    std::string code = RasterFile::Encode(pixels.data(), pixels.size());
    // The filler differs from the pixels in the cases, so a pixel that decoding leaves unwritten
    // shows up in the comparison.
    std::vector<uint32_t> back(pixels.size(), 0xDEADBEEFu);
    ASSERT_TRUE(RasterFile::Decode(code, 0, back.data(), back.size())) << pixels.size() << " pixels";
    EXPECT_EQ(back, pixels);
  }
  std::string flat = RasterFile::Encode(std::vector<uint32_t>(1000, 0u).data(), 1000);
  EXPECT_EQ(flat.size(), 8u) << "a flat row is one run";
}

TEST(RasterFileCode, ABrokenCodeIsRefused) {
  std::vector<uint32_t> pixels = {1, 2, 3, 3, 3, 3, 4};
  std::string code = RasterFile::Encode(pixels.data(), pixels.size());
  std::vector<uint32_t> back(pixels.size());
  // Four bytes are one 32-bit word, so the code loses or gains a whole word here, not a torn one.
  EXPECT_FALSE(RasterFile::Decode(code.substr(0, code.size() - 4), 0, back.data(), back.size())) << "cut short";
  EXPECT_FALSE(RasterFile::Decode(code + std::string(4, '\0'), 0, back.data(), back.size())) << "left over";
  // The code holds seven pixels and the buffer six; decoding must refuse rather than write past
  // the end.
  std::vector<uint32_t> fewer(pixels.size() - 1);
  EXPECT_FALSE(RasterFile::Decode(code, 0, fewer.data(), fewer.size())) << "more pixels than asked for";
  std::string zeroRun(4, '\0');
  EXPECT_FALSE(RasterFile::Decode(zeroRun, 0, back.data(), back.size())) << "a count of none";
}

// Adds ready-made raster files to the sprites of the base fixture, stored under the same root and
// the same sprite name.
class RasterCacheTest : public HeadlessDisplayTest {
 protected:
  static std::string RedSvg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><rect width=\"64\" height=\"64\" "
           "fill=\"#ff0000\"/></svg>";
  }
  // A raster file of a plain `argb` picture, said to come from `svg` at `size` pixels.
  static void WriteRaster(const std::string& name, const std::string& svg, int size, uint32_t argb) {
    std::filesystem::path file = Root() / "rasters" / (name + ".raster");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, argb);
    std::string error;
    // The hash of the SVG text is stored with the picture; it is what ties a raster to one exact
    // version of its sprite.
    ASSERT_TRUE(RasterFile::Write(file.string(), picture, RasterFile::HashOf(svg), &error)) << error;
    SDL_FreeSurface(picture);
  }
};

// Only the first row may come out green. In the second, one added space changes the hash; in the
// third, the picture is 32 pixels wide where 64 are drawn; the fourth has no raster at all. Those
// three must fall back to the red SVG.
TEST_F(RasterCacheTest, AStoredPictureOfTheSameSvgAndSizeIsDrawnInsteadOfTheSvg) {
  // Green in the cache, red in the SVG: the colour drawn tells where the picture came from.
  const struct {
    const char* name;
    std::string cachedFrom;
    // Zero means that no raster file is written for the row.
    int cachedSize;
    Rgb drawn;
  } cases[] = {
      {"cache/same", RedSvg(), 64, {0, 255, 0}},
      {"cache/changed", RedSvg() + " ", 64, {255, 0, 0}},
      {"cache/othersize", RedSvg(), 32, {255, 0, 0}},
      {"cache/none", "", 0, {255, 0, 0}},
  };
  float x = -6;
  for (const auto& c : cases) {
    WriteSprite(c.name, RedSvg());
    if (c.cachedSize > 0) WriteRaster(c.name, c.cachedFrom, c.cachedSize, 0xFF00FF00u);
    AddSprite(c.name, {x, 0});
    x += 4;
  }
  Draw();
  x = -6;
  for (const auto& c : cases) {
    // The camera sits at the origin and 1280 pixels show 20 units, so a unit is 64 pixels. The
    // sprites at x -6, -2, 2 and 6 have their centres at pixels 256, 512, 768 and 1024, halfway
    // down the picture.
    EXPECT_TRUE(Near(PixelAt(640 + static_cast<int>(x * 64), 360), c.drawn)) << c.name;
    x += 4;
  }
}

}  // namespace
}  // namespace lp::testing
