#pragma once
// A fixture that opens the headless display on a world with a camera at the origin
// and a few small test sprites, and reads the drawn frame back from its screenshot.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace lp::testing {

struct Rgb {
  int r, g, b;
};

class HeadlessDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Where the test sprites live; a data root searched before the source tree.
  static std::filesystem::path Root();
  static void WriteSprite(const std::string& name, const std::string& svg);

  GameObject* AddSprite(const std::string& sprite, Vector3 position, int sortingOrder = 0);
  // Draws a frame and returns the colour at a pixel of the 1280x720 picture.
  void Draw();
  Rgb PixelAt(int x, int y);
  // Saves the last frame and loads it back; the caller frees it.
  SDL_Surface* Capture();

  std::unique_ptr<World> world_;
  Camera* camera_ = nullptr;

 private:
  SDL_Surface* frame_ = nullptr;
};

// The colour is within a few steps of `want` on every channel.
::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 12);

}  // namespace lp::testing
