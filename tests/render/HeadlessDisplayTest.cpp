/*
 * Draws a small world without a window and lets tests read the colours of the result. Once per
 * suite, test sprites are written to a temporary folder that is put in front of the source tree as
 * an asset root. Each test then opens the display, makes a fresh world current and gives it a
 * camera with a black background. A drawn frame travels through a PNG file on disk back into a
 * surface that the fixture keeps until the next draw or the end of the test.
 */
#include "HeadlessDisplayTest.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/AssetPaths.h"
#include "platform/render/Display.h"
#include "platform/render/RenderComponents.h"

namespace lp::testing {

namespace {

std::string SolidSvg(const std::string& fill, int w = 64, int h = 64) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
         fill + "\"/></svg>";
}

}  // namespace

// The process id keeps test processes that run at the same time out of each other's files.
std::filesystem::path HeadlessDisplayTest::Root() {
  return std::filesystem::temp_directory_path() / ("lp_render_test_" + std::to_string(::getpid()));
}

void HeadlessDisplayTest::WriteSprite(const std::string& name, const std::string& svg) {
  std::filesystem::path file = Root() / "assets/sprites" / (name + ".svg");
  // Names such as "test/red" contain a folder, which must exist before the stream can create the
  // file.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << svg;
}

void HeadlessDisplayTest::SetUpTestSuite() {
  WriteSprite("test/red", SolidSvg("#ff0000"));
  WriteSprite("test/white", SolidSvg("#ffffff"));
  WriteSprite("test/wide", SolidSvg("#00ff00", 128, 64));
  // Left half red, right half blue: shows mirroring.
  WriteSprite("test/halves",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">"
              "<rect x=\"0\" y=\"0\" width=\"32\" height=\"64\" fill=\"#ff0000\"/>"
              "<rect x=\"32\" y=\"0\" width=\"32\" height=\"64\" fill=\"#0000ff\"/></svg>");
  // Red in the top left quarter, transparent elsewhere: its empty edges are cut off when stored.
  WriteSprite("test/corner",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">"
              "<rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"#ff0000\"/></svg>");
  // Neither a viewBox nor a width and height on the root element, so the document states no size
  // of its own.
  WriteSprite("test/nosize", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>");
  AssetPaths::SetRoots({Root().string(), LEAPLING_SOURCE_DIR});
  RegisterRenderComponents();
}

void HeadlessDisplayTest::SetUp() {
  std::string error;
  // A fatal failure here makes GoogleTest skip the test body, so no test draws on a display that
  // did not open.
  ASSERT_TRUE(Display::Instance().Open({.headless = true}, &error)) << error;
  world_ = std::make_unique<World>();
  world_->MakeCurrent();
  GameObject* eye = world_->CreateObject("Main Camera");
  eye->tag = "MainCamera";
  camera_ = eye->AddComponent<Camera>();
  camera_->backgroundColor = {0.f, 0.f, 0.f, 1.f};
}

void HeadlessDisplayTest::TearDown() {
  if (frame_) SDL_FreeSurface(frame_);
  world_.reset();
  Display::Instance().Close();
}

GameObject* HeadlessDisplayTest::AddSprite(const std::string& sprite, Vector3 position, int sortingOrder) {
  GameObject* g = world_->CreateObject(sprite);
  g->transform()->SetPosition(position);
  auto* r = g->AddComponent<SpriteRenderer>();
  r->sprite.name = sprite;
  r->sortingOrder = sortingOrder;
  return g;
}

// Goes through the saved file, so the PNG writer is exercised as well. The copy is converted to
// ARGB8888 because the readers of the pixels take each one as a 32-bit word with red in bits 16 to
// 23.
SDL_Surface* HeadlessDisplayTest::Capture() {
  std::string path = (Root() / "frame.png").string();
  std::string error;
  EXPECT_TRUE(Display::Instance().SaveScreenshot(path, &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

void HeadlessDisplayTest::Draw() {
  Display::Instance().DrawFrame(*world_);
  // The former frame is freed first, so a test may draw as often as it likes; only the latest
  // frame can be read.
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = Capture();
  ASSERT_NE(frame_, nullptr);
}

Rgb HeadlessDisplayTest::PixelAt(int x, int y) {
  if (!frame_ || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return {-1, -1, -1};
  // The pitch counts bytes and may include padding, so the row is found with a byte pointer before
  // the cast to pixels.
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch);
  Uint32 p = row[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance) {
  // The limit is inclusive and applies to each channel alone: with a tolerance of 12, a red of 243
  // still matches 255, but 242 does not.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace lp::testing
