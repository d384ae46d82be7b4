#pragma once
// The program's picture: a resizable window (or, headless, an off-screen 1280x720
// surface) that shows the 1280x720 virtual picture scaled and letterboxed. Each frame
// the program calls DrawFrame (the world through its main camera, then the interface)
// and Present. For the program only: game code draws through components.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/render/SdlPainter.h"

namespace lp {

class GlyphCache;
class SpriteAtlas;
class World;

struct DisplayOptions {
  bool headless = false;    // SDL's dummy video driver and a software renderer on a surface
  bool fullscreen = false;  // desktop-sized fullscreen from the start
  int width = 1280;         // window size in pixels (ignored when headless)
  int height = 720;
  std::string title = "Leapling";
};

class Display {
 public:
  static Display& Instance();
  ~Display();

  // Opens the window or the off-screen surface; false with `error` set when SDL
  // cannot. Opening again first closes.
  bool Open(const DisplayOptions& options, std::string* error);
  // Call before SDL_Quit.
  void Close();
  bool isOpen() const { return renderer_ != nullptr; }
  bool headless() const { return surface_ != nullptr; }
  // The window, or null when headless or closed.
  SDL_Window* window() const { return window_; }

  // Window resizes and the fullscreen toggle (F11, Alt+Enter); other events are ignored.
  void HandleEvent(const SDL_Event& event);
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);

  // Clears, draws the world's sprites through its main camera, then the overlays (the
  // interface). Does nothing while closed.
  void DrawFrame(World& world);
  void Present();
  // Writes the last drawn frame as a PNG to a path the player named (links are
  // followed); false with `error` set on failure.
  bool SaveScreenshot(const std::string& pngPath, std::string* error);
  // The last drawn frame as the bytes of a PNG file; false with `error` set on failure.
  bool EncodeScreenshot(std::string* png, std::string* error);

  // A window position in points to the virtual picture (pixels from its top left);
  // positions on the bars fall outside 0..1280 x 0..720.
  Vector2 WindowToVirtual(int x, int y) const;
  const ScreenMetrics& metrics() const { return metrics_; }
  // What the last DrawFrame drew.
  const DrawCounts& lastCounts() const { return counts_; }
  int spritesRasterised() const;
  int glyphsRasterised() const;
  std::string rendererName() const;

 private:
  Display() = default;
  bool OpenHeadless(std::string* error);
  bool OpenWindow(const DisplayOptions& options, std::string* error);
  bool StartVideo(const char* driver, std::string* error);
  bool CreateCaches();
  void UpdateMetrics();
  void DrawPicture(World& world, SdlPainter& painter);
  SDL_Surface* ReadFrame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Texture* frame_ = nullptr;    // windowed: the frame is drawn here so it can be read back
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<GlyphCache> glyphs_;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  ScreenMetrics metrics_;
  DrawCounts counts_;
};

}  // namespace lp
