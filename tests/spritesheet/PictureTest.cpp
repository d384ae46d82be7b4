// Pictures made by the tool: layering, the contact sheet's grid and the scene preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/spritesheet/ContactSheet.h"
#include "tools/spritesheet/RgbaImage.h"
#include "tools/spritesheet/ScenePreview.h"

namespace {

using spritesheet::ContactSheet;
using spritesheet::Rgba;
using spritesheet::RgbaImage;
using spritesheet::ScenePreview;
using spritesheet::SheetEntry;
using spritesheet::SheetLayout;

// Compares all four channels, alpha included. The tolerance of two steps absorbs rounding in
// blending and drawing.
bool Near(Rgba a, Rgba b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

RgbaImage Filled(int width, int height, Rgba colour) {
  RgbaImage image(width, height);
  image.FillRect(0, 0, width, height, colour);
  return image;
}

struct LayerCase {
  Rgba under;
  Rgba over;
  Rgba expected;
};

TEST(RgbaImage, LaysPicturesOverEachOtherByAlpha) {
  // The last row worked out: alpha 128 is about 0.502, so the result has alpha 0.502 + 0.502 *
  // 0.498 = 0.752, or 191. Red is 0.502 / 0.752 of full, or 170, and blue the remaining 85.
  // Colours are thus stored undivided by alpha, which is also why the row over nothing keeps red
  // at 255.
  const std::vector<LayerCase> cases = {
      {{0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},      // opaque covers
      {{0, 0, 255, 255}, {255, 0, 0, 0}, {0, 0, 255, 255}},        // clear leaves alone
      {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},    // half and half
      {{0, 0, 0, 0}, {255, 0, 0, 128}, {255, 0, 0, 128}},          // over nothing keeps its colour
      {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 191}},     // two translucent layers
  };
  for (const LayerCase& c : cases) {
    RgbaImage picture = Filled(2, 2, c.under);
    // One pixel is laid at the lower right corner of a 2 by 2 picture, which leaves the upper left
    // one to show that nothing else was touched.
    picture.DrawOver(Filled(1, 1, c.over), 1, 1);
    const Rgba got = picture.At(1, 1);
    EXPECT_TRUE(Near(got, c.expected)) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    EXPECT_TRUE(Near(picture.At(0, 0), c.under)) << "a pixel outside the laid picture changed";
  }
}

TEST(RgbaImage, ClipsWhatFallsOutside) {
  RgbaImage picture(4, 4);
  // Shifted right by 2 and up by 2, the square overlaps only columns 2 and 3 of rows 0 and 1: 4 of
  // 16 pixels. The new picture has to start out clear for the count to hold.
  picture.DrawOver(Filled(4, 4, {255, 255, 255, 255}), 2, -2);
  EXPECT_DOUBLE_EQ(picture.Coverage(), 4.0 / 16.0);
}

TEST(ContactSheet, PutsEachSpriteCentredInItsOwnCell) {
  SheetLayout layout;
  // Four entries in two columns give two full rows: cells 0 and 1 above, 2 and 3 below.
  layout.columns = 2;
  layout.cellWidth = 40;
  layout.cellHeight = 40;
  layout.backdrop = Rgba{0, 0, 0, 255};
  ContactSheet sheet(layout);
  const std::vector<Rgba> colours = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (const Rgba& colour : colours) sheet.Add({"sprite", {"note"}, Filled(10, 10, colour), false});
  // An entry without a picture still takes up a cell, so the ones after it would keep their
  // places.
  sheet.Add({"broken", {}, std::nullopt, true});
  const RgbaImage picture = sheet.Compose();

  // Padding lies on both sides of every cell, and there is no further margin around the sheet.
  EXPECT_EQ(picture.Width(), 2 * (40 + 2 * layout.padding));
  EXPECT_GT(picture.Height(), 2 * 40);
  // The step from the upper to the lower row must be the same in both columns.
  EXPECT_EQ(sheet.CellTop(2), sheet.CellTop(0) + sheet.CellTop(3) - sheet.CellTop(1));
  for (int i = 0; i < 3; ++i) {
    // A 10 pixel square centred in a 40 pixel cell covers 15 to 24 both ways, so point 20 hits the
    // sprite and point 2 the backdrop.
    EXPECT_TRUE(Near(picture.At(sheet.CellLeft(i) + 20, sheet.CellTop(i) + 20), colours[i])) << "cell " << i;
    EXPECT_TRUE(Near(picture.At(sheet.CellLeft(i) + 2, sheet.CellTop(i) + 2), {0, 0, 0, 255})) << "cell " << i;
  }
  // A sprite that could not be drawn shows a red cross through its cell.
  const Rgba crossing = picture.At(sheet.CellLeft(3) + 20, sheet.CellTop(3) + 20);
  // The middle of the cell is where the strokes meet. The limits are loose: the pixel only has to
  // be clearly red.
  EXPECT_GT(crossing.r, 200);
  EXPECT_LT(crossing.g, 60);
}

TEST(ContactSheet, RepeatsSpritesSideBySideOnRequest) {
  SheetLayout layout;
  layout.cellWidth = 40;
  layout.cellHeight = 20;
  layout.repeatX = 2;
  layout.backdrop = Rgba{0, 0, 0, 255};
  ContactSheet sheet(layout);
  RgbaImage halfRed(10, 10);
  // Only the left half is painted, so a copy can be told from a stretched picture: the colour must
  // change within each 10 pixels.
  halfRed.FillRect(0, 0, 5, 10, {255, 0, 0, 255});
  sheet.Add({"strip", {}, std::move(halfRed), false});
  const RgbaImage picture = sheet.Compose();
  const int left = sheet.CellLeft(0) + 10;  // two copies, 20 wide, centred in 40
  const int y = sheet.CellTop(0) + 10;
  // Offsets 2 and 12 fall on the red halves of the first and second copy, while 7 falls on the
  // clear half between them and shows the backdrop.
  EXPECT_TRUE(Near(picture.At(left + 2, y), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(left + 7, y), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(left + 12, y), {255, 0, 0, 255}));
}

// Gives each test a folder of real SVG files, since Render reads its sprites from disk below the
// root it is given.
class ScenePreviewTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("scene_preview_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "t");
    WriteSquare("t/red", 64, 64, "#ff0000");
    WriteSquare("t/tall", 64, 128, "#0000ff");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // The rectangle fills the whole viewBox, so any clear pixel in a rendered scene comes from
  // placement and not from the sprite.
  void WriteSquare(const std::string& name, int width, int height, const std::string& colour) {
    std::ofstream(root_ / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << width << " " << height << "\"><rect width=\""
        << width << "\" height=\"" << height << "\" fill=\"" << colour << "\"/></svg>";
  }

  std::filesystem::path root_;
};

TEST_F(ScenePreviewTest, StandsSpritesOnTheBottomOfTheirCells) {
  std::string error;
  // Lines after "grid" are rows from top to bottom, one character per cell, with a dot for an
  // empty one. Keys are case sensitive here: r and T name different sprites.
  const auto scene = ScenePreview::Parse("# two columns\nkey r t/red\nkey T t/tall\ngrid\n..\nrT\n", &error);
  ASSERT_TRUE(scene) << error;
  EXPECT_EQ(scene->Columns(), 2);
  EXPECT_EQ(scene->Rows(), 2);
  // At 16 pixels per cell the 2 by 2 grid is 32 pixels square. The tall sprite comes out 16 by 32;
  // standing on the bottom row it fills the right column up to the top.
  const auto picture = scene->Render(root_.string(), 16, &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->Width(), 32);
  ASSERT_EQ(picture->Height(), 32);
  EXPECT_EQ(picture->At(8, 8).a, 0) << "the empty cell above the red tile stays clear";
  EXPECT_TRUE(Near(picture->At(8, 24), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture->At(24, 8), {0, 0, 255, 255})) << "the tall sprite reaches into the row above";
  EXPECT_TRUE(Near(picture->At(24, 24), {0, 0, 255, 255}));
}

TEST_F(ScenePreviewTest, FitsStripsToTheSceneHeightAndRepeatsThem) {
  std::string error;
  // The scene is 64 by 16, so the square strip shrinks to 16 by 16 and repeats four times. Pixel 1
  // lies in the first copy and 40 in the third; 56 lies in the last cell, where the sprite must
  // cover the strip.
  const auto scene = ScenePreview::Parse("strip t/red\nkey T t/tall\ngrid\n...T\n", &error);
  ASSERT_TRUE(scene) << error;
  const auto picture = scene->Render(root_.string(), 16, &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_TRUE(Near(picture->At(1, 8), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture->At(40, 8), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture->At(56, 8), {0, 0, 255, 255}));
}

struct BadScene {
  std::string text;
  std::string expectedError;
};

TEST_F(ScenePreviewTest, RejectsScenesItCannotDraw) {
  const std::vector<BadScene> cases = {
      {"key r t/red\ngrid\nrx\n", "no key for 'x'"},
      {"key r\ngrid\nr\n", "line 1"},
      {"colour red\n", "line 1"},
      {"key r t/red\n", "no grid"},
  };
  // Only a fragment of each message is compared, enough to show that the right cause or line was
  // reported.
  for (const BadScene& c : cases) {
    std::string error;
    EXPECT_FALSE(ScenePreview::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
  }
  std::string error;
  // Parse accepts a key whose file doesn't exist, because sprites are looked up only when Render
  // needs them.
  const auto scene = ScenePreview::Parse("key m t/missing\ngrid\nm\n", &error);
  ASSERT_TRUE(scene);
  EXPECT_FALSE(scene->Render(root_.string(), 16, &error));
  EXPECT_NE(error.find("missing.svg"), std::string::npos) << error;
}

}  // namespace
