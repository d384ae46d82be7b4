// A sprite that keeps its tint is drawn from a picture with the tint multiplied in, which
// looks the same as tinting it while copying and costs a plain copy.
#include <gtest/gtest.h>

#include "HeadlessDisplayTest.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteAtlas.h"

namespace lp::testing {
namespace {

using SteadyTintTest = HeadlessDisplayTest;

TEST_F(SteadyTintTest, ASteadyTintIsMultipliedIntoAPictureOnceAndLooksTheSame) {
  AddSprite("test/white", {-2, 0});                                         // the background of the one below
  GameObject* faded = AddSprite("test/red", {-2, 0}, 1);
  faded->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
  AddSprite("test/halves", {2, 0})->GetComponent<SpriteRenderer>()->color = {0.5f, 1, 1, 1};
  std::vector<Rgb> seen;
  std::vector<int> made;
  for (int frame = 0; frame < SpriteAtlas::kSteadyTintFrames + 2; ++frame) {
    Draw();
    seen.push_back(PixelAt(640 - 128, 360));
    seen.push_back(PixelAt(640 + 128 - 16, 360));
    made.push_back(Display::Instance().spritesRasterised());
  }
  for (size_t i = 0; i < seen.size(); i += 2) {
    EXPECT_TRUE(Near(seen[i], {255, 128, 128}, 3)) << "frame " << i / 2;
    EXPECT_TRUE(Near(seen[i + 1], {128, 0, 0}, 3)) << "frame " << i / 2;
  }
  // Three plain pictures at first; the two tinted ones once the tints have held.
  EXPECT_EQ(made.front(), 3);
  EXPECT_EQ(made[SpriteAtlas::kSteadyTintFrames - 1], 5);
  EXPECT_EQ(made.back(), 5) << "and never again";
}

TEST_F(SteadyTintTest, ATintThatKeepsChangingIsNotMadeIntoPictures) {
  auto* fading = AddSprite("test/red", {0, 0})->GetComponent<SpriteRenderer>();
  for (int frame = 0; frame < 10; ++frame) {
    fading->color.a = 1.f - 0.09f * static_cast<float>(frame);
    Draw();
    EXPECT_TRUE(Near(PixelAt(640, 360), {static_cast<int>(255 * fading->color.a + 0.5f), 0, 0}, 3)) << frame;
  }
  EXPECT_EQ(Display::Instance().spritesRasterised(), 1);
}

}  // namespace
}  // namespace lp::testing
