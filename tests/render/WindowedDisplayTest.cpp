#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessDisplayTest.h"
#include "platform/render/Display.h"

namespace lp::testing {
namespace {

// A real window on SDL's dummy video driver: a software renderer drawing into a frame
// texture, resize events and the fullscreen toggle, as on a desktop.
class WindowedDisplayTest : public HeadlessDisplayTest {
 protected:
  void SetUp() override {
    HeadlessDisplayTest::SetUp();
    std::string error;
    ASSERT_TRUE(Display::Instance().Open({.headless = false, .width = 1600, .height = 900}, &error)) << error;
    ASSERT_NE(Display::Instance().window(), nullptr);
    AddSprite("test/red", {0, 0});
  }
  void DeliverWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Display::Instance().HandleEvent(e);
  }
  void Resize(int w, int h) {
    SDL_SetWindowSize(Display::Instance().window(), w, h);
    DeliverWindowEvents();
  }
  static SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
  }
};

TEST_F(WindowedDisplayTest, TheVirtualPictureIsScaledToTheWindow) {
  EXPECT_FLOAT_EQ(Display::Instance().metrics().scale, 1.25f);
  Draw();
  // A tile is 64 x 1.25 = 80 pixels wide around the window's centre.
  EXPECT_TRUE(Near(PixelAt(800, 450), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(800 - 37, 450), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(800 - 43, 450), {0, 0, 0}));
  EXPECT_EQ(Display::Instance().WindowToVirtual(800, 450), (Vector2{640, 360}));
}

TEST_F(WindowedDisplayTest, AWiderWindowGetsBarsBesideThePicture) {
  camera_->backgroundColor = {0, 0, 1, 1};
  Resize(2000, 900);
  const ScreenMetrics& m = Display::Instance().metrics();
  EXPECT_FLOAT_EQ(m.scale, 1.25f);
  EXPECT_NEAR(m.pictureOrigin.x, 160.f, 1e-3f);
  Draw();
  EXPECT_TRUE(Near(PixelAt(100, 450), {0, 0, 0}));    // the bar
  EXPECT_TRUE(Near(PixelAt(300, 450), {0, 0, 255}));  // the picture's sky
  EXPECT_TRUE(Near(PixelAt(1000, 450), {255, 0, 0}));
  Vector2 v = Display::Instance().WindowToVirtual(100, 450);
  EXPECT_NEAR(v.x, -80.f, 1e-3f);  // on the bar, left of the picture
  EXPECT_NEAR(v.y, 360.f, 1e-3f);
}

TEST_F(WindowedDisplayTest, F11AndAltEnterToggleFullscreen) {
  Display::Instance().HandleEvent(Key(SDLK_F11));
  EXPECT_TRUE(Display::Instance().fullscreen());
  Display::Instance().HandleEvent(Key(SDLK_RETURN));  // Enter alone does nothing
  EXPECT_TRUE(Display::Instance().fullscreen());
  Display::Instance().HandleEvent(Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_FALSE(Display::Instance().fullscreen());
  SDL_Event repeat = Key(SDLK_F11);
  repeat.key.repeat = 1;  // a held key does not flicker the window
  Display::Instance().HandleEvent(repeat);
  EXPECT_FALSE(Display::Instance().fullscreen());
}

}  // namespace
}  // namespace lp::testing
