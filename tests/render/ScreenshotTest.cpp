/*
 * Takes screenshots of the headless display and checks both the picture and the ways saving can
 * fail. The first test draws real sprites from the source tree and judges the frame by its
 * colours, without a stored reference picture. The other two expect a refusal with a reason.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "HeadlessDisplayTest.h"
#include "platform/render/Display.h"

namespace lp::testing {
namespace {

using ScreenshotTest = HeadlessDisplayTest;

TEST_F(ScreenshotTest, AHeadlessFrameOfTheHeroIsSavedAsAPictureThatIsNotBlank) {
  camera_->backgroundColor = {0.45f, 0.72f, 0.95f, 1};
  const char* poses[] = {"hero/idle", "hero/walk1", "hero/jump", "hero/dead"};
  for (int i = 0; i < 4; ++i) {
    GameObject* hero = AddSprite(poses[i], {-4.5f + 3.f * static_cast<float>(i), 0});
    hero->transform()->SetLocalScale({2, 2, 1});
  }
  Display::Instance().DrawFrame(*world_);
  SDL_Surface* shot = Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  std::set<Uint32> colours;
  size_t sky = 0;
  for (int y = 0; y < shot->h; y += 2) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
    for (int x = 0; x < shot->w; x += 2) {
      colours.insert(row[x] & 0xFFFFFFu);
      // The background colour in bytes: 0.45, 0.72 and 0.95 times 255 round to 115, 184 and 242.
      if ((row[x] & 0xFFFFFFu) == 0x73B8F2u) ++sky;
    }
  }
  SDL_FreeSurface(shot);
  // The art has outlines, fills, highlights and anti-aliased edges; the sky is one colour.
  EXPECT_GT(colours.size(), 50u);
  // Every second pixel in both directions gives 640 * 360 samples. More than half must be sky, but
  // not all, or no hero was drawn.
  EXPECT_GT(sky, 640u * 360u / 2);
  EXPECT_LT(sky, 640u * 360u);
}

TEST_F(ScreenshotTest, SavingWithoutAnOpenDisplayFailsWithAReason) {
  Display::Instance().Close();
  std::string error;
  EXPECT_FALSE(Display::Instance().SaveScreenshot((Root() / "none.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithAReason) {
  Display::Instance().DrawFrame(*world_);
  std::string error;
  EXPECT_FALSE(Display::Instance().SaveScreenshot("/proc/no/such/dir/shot.png", &error));
  // The reason must name the path that could not be written.
  EXPECT_NE(error.find("/proc/no/such/dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace lp::testing
