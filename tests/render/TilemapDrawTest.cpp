// Tile renderers: many tiles of a layer drawn as one renderer.
#include <gtest/gtest.h>

#include "HeadlessDisplayTest.h"
#include "platform/core/TileEntry.h"
#include "platform/render/Display.h"
#include "platform/render/TilemapRenderer.h"

namespace lp::testing {
namespace {

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};
constexpr int kCenterX = 640, kCenterY = 360;

class TilemapDrawTest : public HeadlessDisplayTest {
 protected:
  TilemapRenderer* AddTiles(Vector3 position, std::vector<std::string> sprites) {
    GameObject* g = world_->CreateObject("Tiles");
    g->transform()->SetPosition(position);
    auto* r = g->AddComponent<TilemapRenderer>();
    for (auto& name : sprites) r->sprites.push_back({name});
    return r;
  }
  static void Place(TilemapRenderer* r, int sprite, Vector2 at, bool flipX = false, bool flipY = false,
                    bool flipDiagonal = false, bool animated = false) {
    r->tiles.push_back(TileEntry::Pack(sprite, flipX, flipY, flipDiagonal, animated));
    r->positions.push_back(at);
  }
};

TEST_F(TilemapDrawTest, EachTileIsDrawnAtItsPlaceInTheObjectWithItsFlips) {
  // "test/corner" is red in its top left quarter only; the object sits one unit up.
  TilemapRenderer* tiles = AddTiles({0, 1, 0}, {"test/halves", "test/corner"});
  Place(tiles, 0, {-3, -1});
  Place(tiles, 0, {-1, -1}, true);
  const struct {
    bool flipX, flipY;
    int redX, redY;  // the quarter of the tile that is red, from its top left: 0 or 1
  } corners[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
  for (int i = 0; i < 4; ++i) Place(tiles, 1, {1.f + static_cast<float>(i) * 2.f, -1}, corners[i].flipX, corners[i].flipY);
  Draw();
  // The halves: red then blue, and mirrored blue then red.
  EXPECT_TRUE(Near(PixelAt(kCenterX - 192 - 16, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX - 192 + 16, kCenterY), kBlue));
  EXPECT_TRUE(Near(PixelAt(kCenterX - 64 - 16, kCenterY), kBlue));
  EXPECT_TRUE(Near(PixelAt(kCenterX - 64 + 16, kCenterY), kRed));
  for (int i = 0; i < 4; ++i) {
    int left = kCenterX + 32 + 128 * i, top = kCenterY - 32;
    for (int qx = 0; qx < 2; ++qx)
      for (int qy = 0; qy < 2; ++qy) {
        bool red = qx == corners[i].redX && qy == corners[i].redY;
        EXPECT_TRUE(Near(PixelAt(left + 16 + 32 * qx, top + 16 + 32 * qy), red ? kRed : kBlack))
            << "corner tile " << i << ", quarter " << qx << "," << qy;
      }
  }
}

TEST_F(TilemapDrawTest, TurnedTilesAreDrawnAsTiledTurnsThem) {
  // Tiled swaps x and y first, then mirrors: with the swap, a horizontal mirror turns the
  // tile a quarter clockwise and a vertical one a quarter anticlockwise.
  const struct {
    const char* what;
    bool flipX, flipY, flipDiagonal;
    int redHalf;             // "test/halves" is red on its left: 0 left, 1 right, 2 top, 3 bottom
    int cornerX, cornerY;    // the red quarter of "test/corner", from its top left
  } cases[] = {
      {"as drawn", false, false, false, 0, 0, 0},
      {"swapped", false, false, true, 2, 0, 0},
      {"a quarter clockwise", true, false, true, 2, 1, 0},
      {"a quarter anticlockwise", false, true, true, 3, 0, 1},
      {"swapped the other way", true, true, true, 3, 1, 1},
  };
  for (const auto& c : cases) {
    TilemapRenderer* tiles = AddTiles({0, 0, 0}, {"test/halves", "test/corner"});
    Place(tiles, 0, {-0.5f, 0.5f}, c.flipX, c.flipY, c.flipDiagonal);
    Place(tiles, 1, {1.5f, 0.5f}, c.flipX, c.flipY, c.flipDiagonal);
    Draw();
    // The halves fill the screen from x 576 to 640, y 296 to 360.
    const int halfX[] = {576 + 16, 640 - 16, 608, 608}, halfY[] = {328, 328, 296 + 16, 360 - 16};
    EXPECT_TRUE(Near(PixelAt(halfX[c.redHalf], halfY[c.redHalf]), kRed)) << c.what;
    EXPECT_TRUE(Near(PixelAt(halfX[c.redHalf ^ 1], halfY[c.redHalf ^ 1]), kBlue)) << c.what;
    for (int qx = 0; qx < 2; ++qx)
      for (int qy = 0; qy < 2; ++qy) {
        bool red = qx == c.cornerX && qy == c.cornerY;
        EXPECT_TRUE(Near(PixelAt(704 + 16 + 32 * qx, 296 + 16 + 32 * qy), red ? kRed : kBlack))
            << c.what << ", quarter " << qx << "," << qy;
      }
    tiles->gameObject()->SetActive(false);
  }
  TilemapRenderer* wide = AddTiles({0, 0, 0}, {"test/wide"});
  Place(wide, 0, {0, 0}, false, false, true);
  EXPECT_EQ(wide->bounds().size(), (Vector2{1, 2})) << "a wide tile swapped stands tall";
}

TEST_F(TilemapDrawTest, AnAnimatedTileShowsTheFrameOfTheWorldsTime) {
  TilemapRenderer* tiles = AddTiles({0, 0, 0}, {"test/red", "test/halves"});
  tiles->animations = {2, 0, 100, 1, 300};  // red for 0.1 s, then the halves for 0.3 s
  Place(tiles, 0, {0.5f, 0.5f}, false, false, false, true);
  const struct {
    double time;
    Rgb right;  // the tile's right half
  } frames[] = {{0.05, kRed}, {0.15, kBlue}, {0.39, kBlue}, {0.41, kRed}, {0.55, kBlue}};
  for (const auto& f : frames) {
    world_->clock().time = f.time;
    Draw();
    EXPECT_TRUE(Near(PixelAt(kCenterX + 48, kCenterY - 32), f.right)) << "at " << f.time << " s";
  }
}

TEST_F(TilemapDrawTest, OnlyTheTilesInTheViewAreDrawnAndTheRendererSortsAsASprite) {
  // A row of 201 tiles from x = -100 to 100; the view spans x = -10 to 10.
  TilemapRenderer* row = AddTiles({0, 0, 0}, {"test/red"});
  for (int i = -100; i <= 100; ++i) Place(row, 0, {static_cast<float>(i), 0});
  EXPECT_EQ(row->bounds().size(), (Vector2{201, 1}));
  GameObject* front = AddSprite("test/halves", {0, 0}, 1);
  Draw();
  EXPECT_EQ(Display::Instance().lastCounts().sprites, 21 + 1);
  EXPECT_TRUE(Near(PixelAt(kCenterX - 16, kCenterY), kRed));
  EXPECT_TRUE(Near(PixelAt(kCenterX + 16, kCenterY), kBlue)) << "the sprite in front";
  EXPECT_TRUE(Near(PixelAt(kCenterX + 16 + 64 * 5, kCenterY), kRed));
  front->GetComponent<SpriteRenderer>()->sortingOrder = -1;
  row->gameObject()->transform()->SetPosition({0.5f, 0, 0});
  Draw();
  EXPECT_TRUE(Near(PixelAt(kCenterX + 16, kCenterY), kRed)) << "the tiles in front";
  EXPECT_TRUE(Near(PixelAt(kCenterX - 16, kCenterY), kRed)) << "the tiles moved with their object";
}

}  // namespace
}  // namespace lp::testing
