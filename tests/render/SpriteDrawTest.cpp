/*
 * Checks how sprites are placed, sorted, posed, coloured and tiled by drawing small scenes and
 * reading single pixels back. A test adds sprites through the fixture, changes their transform or
 * SpriteRenderer, calls Draw and only then samples with PixelAt. The parameterised suites run one
 * test body over a table of cases, and each table has its own fixture class. Probes near an edge
 * sit a few pixels to either side of it, so a wrong position or scale shows up as a wrong colour.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "HeadlessDisplayTest.h"
#include "platform/render/Display.h"
#include "platform/render/SortingLayers.h"

namespace lp::testing {
namespace {

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kGreen{0, 255, 0}, kMagenta{255, 0, 255};
// The world origin lands here while the camera is at (0, 0). At 64 pixels to a unit, a one-unit
// tile at the origin spans x 608 to 672 and y 328 to 392.
constexpr int kCenterX = 640, kCenterY = 360;

using SpriteDrawTest = HeadlessDisplayTest;

TEST_F(SpriteDrawTest, ASpriteCoversOneTileCentredOnItsObject) {
  AddSprite("test/red", {0, 0});
  Draw();
  EXPECT_TRUE(Near(PixelAt(kCenterX, kCenterY), kRed));
  // The tile reaches 32 px from its centre, so 30 px out must still be red and 35 px out must
  // already be background.
  EXPECT_TRUE(Near(PixelAt(kCenterX - 30, kCenterY - 30), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 30, kCenterY + 30), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX - 35, kCenterY), kBlack));
  EXPECT_TRUE(Near(PixelAt(kCenterX, kCenterY + 35), kBlack));
}

struct PlacementCase {
  Vector2 sprite;
  Vector2 camera;
  int x, y;  // where the sprite's centre lands on the picture
};

// GoogleTest finds this overload by argument lookup and uses it to name the failing case; without
// it the struct would be dumped as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << "sprite (" << c.sprite.x << ", " << c.sprite.y << ") camera (" << c.camera.x << ", " << c.camera.y << ")";
}

// The leading :: matters: inside lp, plain testing means lp::testing, not GoogleTest's namespace.
class SpritePlacementTest : public HeadlessDisplayTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, WorldUnitsAreSixtyFourPixelsWithYUp) {
  const PlacementCase& c = GetParam();
  // Only the sprite's offset from the camera counts on the picture, so moving the camera right
  // moves the sprite left.
  camera_->transform()->SetPosition({c.camera.x, c.camera.y, -10});
  AddSprite("test/red", {c.sprite.x, c.sprite.y});
  Draw();
  EXPECT_TRUE(Near(PixelAt(c.x, c.y), kRed));
  EXPECT_TRUE(Near(PixelAt(c.x - 36, c.y), kBlack));
  EXPECT_TRUE(Near(PixelAt(c.x, c.y - 36), kBlack));
}

// A centre is x = 640 + 64 * (sprite.x - camera.x) and y = 360 - 64 * (sprite.y - camera.y). The
// last case is 5 right and 4 up of the camera: 640 + 320 = 960 and 360 - 256 = 104.
INSTANTIATE_TEST_SUITE_P(Cases, SpritePlacementTest,
                         ::testing::Values(PlacementCase{{2, 1}, {0, 0}, 768, 296},
                                           PlacementCase{{2, 1}, {2, 1}, 640, 360},
                                           PlacementCase{{-9.5f, -5}, {0, 0}, 32, 680},
                                           PlacementCase{{30, 8}, {25, 4}, 960, 104}));

TEST_F(SpriteDrawTest, ASpritePartlyInsideTheViewIsStillDrawn) {
  // The sprite's centre is outside the view, but its left edge at 10.4 - 0.5 = 9.9 falls at pixel
  // 640 + 633.6 = 1273.6, so the last columns must be red. Culling by centre alone would lose
  // them.
  AddSprite("test/red", {10.4f, 0});  // the view ends at x = 10
  Draw();
  EXPECT_TRUE(Near(PixelAt(1279, kCenterY), kRed));
}

// The two ways of hiding are tested side by side: one switches off the whole object, the other
// just its renderer. At 3 units from the centre the tiles would cover the pixels 192 px to either
// side.
TEST_F(SpriteDrawTest, DisabledRenderersAndInactiveObjectsDrawNothing) {
  GameObject* hidden = AddSprite("test/red", {-3, 0});
  hidden->SetActive(false);
  GameObject* disabled = AddSprite("test/red", {3, 0});
  disabled->GetComponent<SpriteRenderer>()->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(kCenterX - 192, kCenterY), kBlack));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 192, kCenterY), kBlack));
}

// Both sprites lie on the same spot, so the colour at the centre tells which one was drawn last.
struct SortCase {
  const char* name;
  const char* redLayer;
  int redOrder;
  float redZ;
  const char* blueLayer;
  int blueOrder;
  float blueZ;
  Rgb onTop;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SpriteSortTest : public HeadlessDisplayTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSortTest, DrawsByLayerThenOrderThenDepthThenCreation) {
  const SortCase& c = GetParam();
  // The position in this list ranks a layer, from back to front; the names themselves carry no
  // order.
  SortingLayers::SetNames({"Background", "Default", "Foreground"});
  auto* red = AddSprite("test/red", {0, 0, c.redZ})->GetComponent<SpriteRenderer>();
  red->sortingLayer = c.redLayer;
  red->sortingOrder = c.redOrder;
  // Blue is always created second, which is what lets the tie case test creation order.
  auto* blue = AddSprite("test/white", {0, 0, c.blueZ})->GetComponent<SpriteRenderer>();
  // The white picture is multiplied by the tint, giving pure blue.
  blue->color = {0, 0, 1, 1};
  blue->sortingLayer = c.blueLayer;
  blue->sortingOrder = c.blueOrder;
  Draw();
  EXPECT_TRUE(Near(PixelAt(kCenterX, kCenterY), c.onTop)) << c.name;
}

// Each key is consulted only when the ones before it are equal. Foreground with order -5 still
// covers Default with order 10, and red at z 0 covers blue at z 1 although blue was created later.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSortTest,
    ::testing::Values(SortCase{"higher order on top", "Default", 1, 0, "Default", 0, 0, kRed},
                      SortCase{"lower order below", "Default", 0, 0, "Default", 1, 0, kBlue},
                      SortCase{"layer beats order", "Foreground", -5, 0, "Default", 10, 0, kRed},
                      SortCase{"earlier layer below", "Background", 9, 0, "Default", 0, 0, kBlue},
                      SortCase{"farther z below", "Default", 0, 0, "Default", 0, 1, kRed},
                      SortCase{"ties go to the later one", "Default", 0, 0, "Default", 0, 0, kBlue}));

struct PoseCase {
  const char* name;
  Vector2 scale;
  float rotation;
  bool flipX;
  Rgb left, right, top, bottom;  // 20 px in from each edge of the tile
};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class SpritePoseTest : public HeadlessDisplayTest, public ::testing::WithParamInterface<PoseCase> {};

// The picture is red on its left half and blue on its right.
TEST_P(SpritePoseTest, NegativeScaleMirrorsAndRotationTurnsCounterClockwise) {
  const PoseCase& c = GetParam();
  GameObject* g = AddSprite("test/halves", {0, 0});
  g->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
  g->transform()->SetLocalRotation(c.rotation);
  g->GetComponent<SpriteRenderer>()->flipX = c.flipX;
  Draw();
  // The probes are 20 px from the centre along one axis and 4 px off it along the other, which
  // keeps them clear of the seam between the halves. In an unturned tile the top and bottom probes
  // therefore both read the left half.
  EXPECT_TRUE(Near(PixelAt(kCenterX - 20, kCenterY - 4), c.left)) << c.name << " left";
  EXPECT_TRUE(Near(PixelAt(kCenterX + 20, kCenterY - 4), c.right)) << c.name << " right";
  EXPECT_TRUE(Near(PixelAt(kCenterX - 4, kCenterY - 20), c.top)) << c.name << " top";
  EXPECT_TRUE(Near(PixelAt(kCenterX - 4, kCenterY + 20), c.bottom)) << c.name << " bottom";
}

// For the quarter turn, red moves from the left to the bottom and blue to the top. The left and
// right probes lie 4 px above the centre, so both see blue, and only the bottom one sees red.
// flipX and a negative x scale cancel when combined.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePoseTest,
    ::testing::Values(PoseCase{"as drawn", {1, 1}, 0, false, kRed, kBlue, kRed, kRed},
                      PoseCase{"negative x scale", {-1, 1}, 0, false, kBlue, kRed, kBlue, kBlue},
                      PoseCase{"flipX", {1, 1}, 0, true, kBlue, kRed, kBlue, kBlue},
                      PoseCase{"flipX on a mirrored object", {-1, 1}, 0, true, kRed, kBlue, kRed, kRed},
                      PoseCase{"negative y scale keeps the sides", {1, -1}, 0, false, kRed, kBlue, kRed, kRed},
                      PoseCase{"quarter turn", {1, 1}, 90, false, kBlue, kBlue, kBlue, kRed},
                      PoseCase{"half turn", {1, 1}, 180, false, kBlue, kRed, kBlue, kBlue}));

struct CornerCase {
  const char* name;
  Vector2 scale;
  float rotation;
  int x, y;  // the quarter of the tile that shows red
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class TrimmedSpriteTest : public HeadlessDisplayTest, public ::testing::WithParamInterface<CornerCase> {};

// Only the top left quarter of the picture is red. The other three must still count as part of the
// tile: placing the sprite by its visible part alone would shift the red towards the centre.
TEST_P(TrimmedSpriteTest, ASpriteWithEmptyEdgesKeepsItsPlaceWhenMirroredOrTurned) {
  const CornerCase& c = GetParam();
  GameObject* g = AddSprite("test/corner", {0, 0});
  g->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
  g->transform()->SetLocalRotation(c.rotation);
  Draw();
  for (int qx : {-1, 1})
    for (int qy : {-1, 1}) {
      Rgb want = qx == c.x && qy == c.y ? kRed : kBlack;
      // At 16 px from the centre each probe is in the middle of a 32 px quarter. At twice the size
      // a quarter is 64 px wide and the same probes still fall inside it.
      EXPECT_TRUE(Near(PixelAt(kCenterX + 16 * qx, kCenterY + 16 * qy), want)) << c.name << " quarter " << qx << "," << qy;
    }
}

// Quarters as (x, y) on the screen, y down: (-1, -1) is the top left.
INSTANTIATE_TEST_SUITE_P(Cases, TrimmedSpriteTest,
                         ::testing::Values(CornerCase{"as drawn", {1, 1}, 0, -1, -1},
                                           CornerCase{"mirrored", {-1, 1}, 0, 1, -1},
                                           CornerCase{"upside down", {1, -1}, 0, -1, 1},
                                           CornerCase{"quarter turn", {1, 1}, 90, -1, 1},
                                           CornerCase{"mirrored and turned", {-1, 1}, 90, -1, -1},
                                           CornerCase{"twice the size", {2, 2}, 0, -1, -1}));

TEST_F(SpriteDrawTest, ColourMultipliesTheSpriteAndAlphaBlendsIt) {
  AddSprite("test/white", {-2, 0})->GetComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
  // Half of red over the black background gives 255 * 0.5, about 128.
  AddSprite("test/red", {0, 0})->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
  AddSprite("test/red", {2, 0})->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
  Draw();
  EXPECT_TRUE(Near(PixelAt(kCenterX - 128, kCenterY), kGreen));
  EXPECT_TRUE(Near(PixelAt(kCenterX, kCenterY), {128, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 128, kCenterY), kBlack));
}

TEST_F(SpriteDrawTest, SizeStretchesTheSpriteAndADefaultSizeComesFromTheViewBox) {
  // An explicit size replaces the picture's own: 2 units make 128 px, so the sprite reaches 64 px
  // to each side of x = 384.
  AddSprite("test/red", {-4, 0})->GetComponent<SpriteRenderer>()->size = {2, 1};
  GameObject* wide = AddSprite("test/wide", {4, 0});
  // No size was set here, so the renderer has to report the picture's own 2 by 1 units.
  EXPECT_EQ(wide->GetComponent<SpriteRenderer>()->DrawSize(), (Vector2{2, 1}));
  Draw();
  // Probes 60 px from the centre would miss a tile of normal width, which ends at 32 px.
  EXPECT_TRUE(Near(PixelAt(kCenterX - 256 - 60, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX - 256 + 60, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 256 - 60, kCenterY), kGreen));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 256 + 60, kCenterY), kGreen));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 256, kCenterY - 36), kBlack));
}

TEST_F(SpriteDrawTest, TiledModeRepeatsTheSpriteAtItsOwnSizeAndCutsTheLastTile) {
  auto* strip = AddSprite("test/halves", {0, 0})->GetComponent<SpriteRenderer>();
  strip->drawMode = SpriteDrawMode::Tiled;
  strip->size = {2.5f, 1};  // from x = 560 to 720: two whole tiles and the left half of a third
  Draw();
  for (int tile = 0; tile < 2; ++tile) {
    int left = 560 + 64 * tile;
    EXPECT_TRUE(Near(PixelAt(left + 16, kCenterY), kRed)) << "tile " << tile;
    EXPECT_TRUE(Near(PixelAt(left + 48, kCenterY), kBlue)) << "tile " << tile;
  }
  // The third tile starts at 560 + 128 = 688 and is cut at 720. Had it been squeezed into those 32
  // px instead, its blue half would begin at 704 and the probe at 716 would fail.
  EXPECT_TRUE(Near(PixelAt(704, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(716, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(724, kCenterY), kBlack));
}

TEST_F(SpriteDrawTest, AMissingOrBrokenSpriteWarnsOnceAndDrawsAMagentaPlaceholder) {
  ::testing::internal::CaptureStderr();
  // Capturing starts before the sprites are added, so a warning counts whether it is given on
  // adding or on drawing.
  AddSprite("test/no-such-sprite", {-2, 0});
  AddSprite("test/nosize", {2, 0});
  Draw();
  // The second frame would repeat the warnings if they were given per draw.
  Draw();
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Near(PixelAt(kCenterX - 128, kCenterY), kMagenta));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 128, kCenterY), kMagenta));
  auto count = [&](const std::string& needle) {
    size_t n = 0;
    for (size_t at = warnings.find(needle); at != std::string::npos; at = warnings.find(needle, at + 1)) ++n;
    return n;
  };
  // The quotes are part of the search text, so only a warning that quotes the whole name is
  // counted.
  EXPECT_EQ(count("'test/no-such-sprite'"), 1u) << warnings;
  EXPECT_EQ(count("'test/nosize'"), 1u) << warnings;
}

TEST_F(SpriteDrawTest, ASpriteIsRasterisedOnceHoweverOftenItIsDrawn) {
  // The sprites run from x = -5 to 4.5, well inside the view, so none is left out of the count
  // below.
  for (int i = 0; i < 20; ++i) AddSprite("test/red", {static_cast<float>(i) * 0.5f - 5.f, 0});
  Draw();
  // Later frames are compared with this count, so the test does not depend on how many pictures
  // the first frame needed.
  int afterFirst = Display::Instance().spritesRasterised();
  for (int frame = 0; frame < 5; ++frame) Draw();
  EXPECT_EQ(Display::Instance().spritesRasterised(), afterFirst);
  EXPECT_EQ(Display::Instance().lastCounts().sprites, 20);
}

}  // namespace
}  // namespace lp::testing
