/*
 * Covers text from layout to pixels. TextLayout is tested without a display: alignment, wrapping,
 * when a layout is rebuilt, and the fallback font, with DecodeUtf8 checked separately.
 * TextDrawTest then opens the headless display and draws its label through an overlay pass, which
 * updates the layout and hands it to the Painter in every frame. Its tests change the shared label
 * and style between frames and check glyph counts or pixels.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "HeadlessDisplayTest.h"
#include "platform/core/AssetPaths.h"
#include "platform/render/Display.h"
#include "platform/render/OverlayPasses.h"
#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace lp {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // No display is opened by this fixture, so it sets the asset root itself before any layout needs
  // a font. LEAPLING_SOURCE_DIR has to be defined by the build.
  void SetUp() override { AssetPaths::SetRoots({LEAPLING_SOURCE_DIR}); }
  static TextStyle Style(TextAlignment a) {
    TextStyle s;
    s.fontSize = 32;
    s.alignment = a;
    return s;
  }
};

// The fractions say how much of the box's spare room lies before the text: to its left, and above
// it.
struct AlignCase {
  TextAlignment alignment;
  float horizontal;  // 0 left, 0.5 centred, 1 right
  float vertical;    // 0 top, 0.5 middle, 1 bottom
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "alignment " << static_cast<int>(c.alignment); }

class TextAlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, PlacesTheLinesInTheBoxByTheAlignment) {
  const AlignCase& c = GetParam();
  TextLayout layout;
  const Vector2 box{400, 200};
  layout.Update("Hello", Style(c.alignment), box, 1.f);
  // Calling front() on an empty list is undefined, so the test has to stop here if nothing was
  // laid out.
  ASSERT_FALSE(layout.glyphs().empty());
  Vector2 size = layout.textSize();
  ASSERT_GT(size.x, 40.f);
  // Text 80 wide in the 400 wide box would start at (400 - 80) * 0.5 = 160 when centred.
  EXPECT_NEAR(layout.glyphs().front().penX, (box.x - size.x) * c.horizontal, 1.f);
  // Layout coordinates have y pointing up from the bottom of the box, so the top line starts at
  // box.y and goes down by its share of the spare height.
  EXPECT_NEAR(layout.glyphs().front().lineTop, box.y - (box.y - size.y) * c.vertical, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignCase{TextAlignment::UpperLeft, 0, 0},
                                           AlignCase{TextAlignment::UpperCenter, 0.5f, 0},
                                           AlignCase{TextAlignment::UpperRight, 1, 0},
                                           AlignCase{TextAlignment::MiddleLeft, 0, 0.5f},
                                           AlignCase{TextAlignment::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAlignment::LowerRight, 1, 1}));

TEST_F(TextLayoutTest, WrapsBetweenWordsOnlyWhenAskedAndAlwaysAtNewlines) {
  TextLayout layout;
  TextStyle style = Style(TextAlignment::UpperLeft);
  // Style leaves wrap at its default, which has to be on for the three words to take three lines.
  layout.Update("one two three", style, {90, 300}, 1.f);
  EXPECT_EQ(layout.lineCount(), 3);
  EXPECT_LE(layout.textSize().x, 120.f);
  style.wrap = false;
  layout.Update("one two three", style, {90, 300}, 1.f);
  EXPECT_EQ(layout.lineCount(), 1);
  // Wrapping is still off and the box is wide, so only the newline can make the second line.
  layout.Update("one\ntwo", style, {900, 300}, 1.f);
  EXPECT_EQ(layout.lineCount(), 2);
  EXPECT_LT(layout.glyphs().back().lineTop, layout.glyphs().front().lineTop);
}

// Update returns true when it laid the text out again and false when it kept the old result. Each
// call after the second changes one input, so a comparison that forgets that input fails on its
// own line.
TEST_F(TextLayoutTest, RebuildsOnlyWhenTheStringStyleBoxOrScaleChanges) {
  TextLayout layout;
  TextStyle style = Style(TextAlignment::MiddleCenter);
  EXPECT_TRUE(layout.Update("000123", style, {200, 50}, 1.f));
  EXPECT_FALSE(layout.Update("000123", style, {200, 50}, 1.f));
  EXPECT_TRUE(layout.Update("000124", style, {200, 50}, 1.f));
  EXPECT_TRUE(layout.Update("000124", style, {200, 60}, 1.f));
  EXPECT_TRUE(layout.Update("000124", style, {200, 60}, 2.f));
  style.effect = TextEffect::Outline;
  EXPECT_TRUE(layout.Update("000124", style, {200, 60}, 2.f));
  // Six calls, of which the one with unchanged input built nothing.
  EXPECT_EQ(layout.buildCount(), 5);
}

TEST_F(TextLayoutTest, AMissingFontFallsBackToTheDefaultOne) {
  TextLayout layout;
  TextStyle style = Style(TextAlignment::UpperLeft);
  style.font = "NoSuchFont";
  ::testing::internal::CaptureStderr();
  layout.Update("Hi", style, {200, 50}, 1.f);
  std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(layout.glyphs().size(), 2u);
  // The warning has to name the font that was asked for, not the one used instead.
  EXPECT_NE(warning.find("NoSuchFont"), std::string::npos);
}

struct Utf8Case {
  std::string text;
  std::vector<uint32_t> codepoints;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.codepoints.size() << " code points"; }

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesCodePointsAndReplacesBrokenSequences) {
  EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().codepoints);
}

// The two bytes C3 A9 give 3 * 64 + 0x29 = 0xE9. A lead byte at the end of the string becomes one
// U+FFFD. In E2 28 A1 the byte 28 cannot continue the sequence, so E2 is replaced, 28 is kept as a
// character of its own, and the stray A1 is replaced too.
INSTANTIATE_TEST_SUITE_P(Strings, Utf8Test,
                         ::testing::Values(Utf8Case{"A1", {0x41, 0x31}}, Utf8Case{"\xC3\xA9", {0xE9}},
                                           Utf8Case{"\xE2\x82\xAC", {0x20AC}},
                                           Utf8Case{"\xF0\x9F\x98\x80", {0x1F600}},
                                           Utf8Case{"a\xC3", {0x61, 0xFFFD}},
                                           Utf8Case{"\xE2\x28\xA1", {0xFFFD, 0x28, 0xFFFD}}));

// A counter drawn every frame with a new number, as the level's timer and score are.
class TextDrawTest : public testing::HeadlessDisplayTest {
 protected:
  void SetUp() override {
    HeadlessDisplayTest::SetUp();
    // The pass keeps a pointer to this fixture and reads label_ and style_ when a frame is drawn,
    // so a test just sets them and draws.
    OverlayPasses::Add("text-test", 0, [this](World&, Painter& painter, const ScreenMetrics&) {
      layout_.Update(label_, style_, {400, 100}, 1.f);
      // The matrix turns the layout's upward y into the screen's downward y: x becomes 440 + x and
      // y becomes 410 - y. The 400 by 100 box so covers x 440 to 840 and y 310 to 410.
      painter.DrawText(layout_, Affine2{1, 0, 0, -1, 440, 410}, {{1, 1, 1, 1}, {0, 0, 0, 1}});
    });
    style_.fontSize = 64;
    style_.alignment = TextAlignment::MiddleCenter;
  }
  void TearDown() override {
    // The fixture is about to be destroyed, so an empty pass goes in under the same name. This
    // relies on Add replacing the earlier one, whose pointer would otherwise dangle in later
    // frames.
    OverlayPasses::Add("text-test", 0, [](World&, Painter&, const ScreenMetrics&) {});
    HeadlessDisplayTest::TearDown();
  }
  std::string label_;
  TextStyle style_;
  TextLayout layout_;
};

TEST_F(TextDrawTest, ANumberChangingEveryFrameRasterisesEachDigitOnce) {
  // The labels 000 to 009 bring in each of the ten digits.
  for (int frame = 0; frame < 10; ++frame) {
    label_ = "00" + std::to_string(frame);
    Display::Instance().DrawFrame(*world_);
  }
  int digits = Display::Instance().glyphsRasterised();
  EXPECT_EQ(digits, 10);
  for (int frame = 10; frame < 300; ++frame) {
    // These run from 100070 to 102093: new strings with known digits, so no glyph may be added,
    // and each frame draws six.
    label_ = std::to_string(100000 + frame * 7);
    Display::Instance().DrawFrame(*world_);
  }
  EXPECT_EQ(Display::Instance().glyphsRasterised(), digits);
  EXPECT_EQ(Display::Instance().lastCounts().glyphs, 6);
}

TEST_F(TextDrawTest, TextIsDrawnInsideItsBoxWithItsOutline) {
  label_ = "WWW";
  style_.effect = TextEffect::Outline;
  style_.effectDistance = {3, 3};
  Draw();
  int white = 0, outlineDark = 0, outside = 0;
  // The scan goes past the box on every side, so white pixels that spill out are counted
  // separately.
  for (int y = 300; y < 420; ++y)
    for (int x = 400; x < 880; ++x) {
      testing::Rgb p = PixelAt(x, y);
      bool inBox = x >= 440 && x < 840 && y >= 310 && y < 410;
      if (p.r > 240 && p.g > 240 && p.b > 240) (inBox ? white : outside)++;
    }
  // The outline is black on a black background: look for it against a grey one.
  camera_->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
  Draw();
  // Against the grey, only the outline can be darker than 20.
  for (int y = 310; y < 410; ++y)
    for (int x = 440; x < 840; ++x)
      if (PixelAt(x, y).r < 20) ++outlineDark;
  EXPECT_GT(white, 1000);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(outlineDark, 300);
}

}  // namespace
}  // namespace lp
