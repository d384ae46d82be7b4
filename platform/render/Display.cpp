/*
 * Sets up SDL video with either a window or an off-screen surface, then draws, shows and captures
 * frames through one renderer. Open starts the video, makes the renderer and the caches, and lets
 * UpdateMetrics fit them to the output size. DrawFrame paints the background, sprites and overlays
 * into frame_ when there is one, or else straight to the renderer's own target; Present then shows
 * the result, and screenshots read the same pixels back. A null renderer_ means closed, and Close
 * returns the object to a state from which Open can start again.
 */
#include "platform/render/Display.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "platform/core/FileHandle.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/OverlayPasses.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpritePass.h"

namespace lp {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

Display& Display::Instance() {
  static Display display;
  return display;
}

Display::~Display() {
  // After SDL_Quit the window and its renderer are gone already; only memory is left.
  if (window_ && !SDL_WasInit(SDL_INIT_VIDEO)) return;
  Close();
}

// Video that is already running is used as it is, whatever `driver` says, and videoStarted_ stays
// false so that Close does not shut down what was started elsewhere.
bool Display::StartVideo(const char* driver, std::string* error) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // The hint must be set before the subsystem starts, since SDL picks its driver then.
  if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start the video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  return true;
}

bool Display::Open(const DisplayOptions& options, std::string* error) {
  Close();
  bool opened = options.headless ? OpenHeadless(error) : OpenWindow(options, error);
  // A failed open may leave some handles set, and Close releases just those. The error text is
  // taken before Close, whose SDL calls could replace it.
  if (!opened || !CreateCaches()) {
    if (opened && error) *error = std::string("cannot set up drawing: ") + SDL_GetError();
    Close();
    return false;
  }
  // This has to follow CreateCaches, because it uses both caches without a null check.
  UpdateMetrics();
  return true;
}

bool Display::OpenHeadless(std::string* error) {
  // The dummy driver keeps SDL's video and events usable without any display.
  if (!StartVideo("dummy", error)) return false;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(ScreenMetrics::kVirtualWidth),
                                            static_cast<int>(ScreenMetrics::kVirtualHeight), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  // The software renderer draws into the memory of surface_, so the surface must outlive it and
  // already holds the pixels a screenshot needs.
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) {
    if (error) *error = std::string("cannot make the off-screen renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool Display::OpenWindow(const DisplayOptions& options, std::string* error) {
  if (!StartVideo(nullptr, error)) return false;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = options.fullscreen;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without a usable accelerated renderer the window falls back to software, this time without
  // asking for vsync.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool Display::CreateCaches() {
  // Blending is the renderer's resting state; code that switches it off, as DrawPicture does, has
  // to switch it back on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  atlas_ = std::make_unique<SpriteAtlas>(renderer_);
  SDL_RendererInfo info;
  // `info` is read only if the query succeeded; a failed query counts as not software.
  atlas_->SetExactSizes(SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
  glyphs_ = std::make_unique<GlyphCache>(renderer_);
  return true;
}

// Works on a display that is open, half open or closed, since each handle is checked and then
// cleared. The renderer goes before the surface or window it draws to, and the video subsystem
// goes last.
void Display::Close() {
  // Textures go before the renderer that made them.
  atlas_.reset();
  glyphs_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  frame_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  fullscreen_ = false;
  // The shared current metrics go back to their defaults too, so that their readers do not keep
  // the scale of a closed output.
  metrics_ = ScreenMetrics{};
  ScreenMetrics::SetCurrent(metrics_);
}

// Brings all that depends on the output size up to date: the metrics, the atlas scale, the glyphs
// and the frame texture. It must run after each change of that size.
void Display::UpdateMetrics() {
  if (!renderer_) return;
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  float oldScale = metrics_.scale;
  metrics_ = ScreenMetrics::ForOutput(outputWidth_, outputHeight_);
  ScreenMetrics::SetCurrent(metrics_);
  atlas_->SetScale(metrics_.scale);
  // Glyphs are rasterised in output pixels, so a new scale makes them stale. A resize that leaves
  // the scale as it was keeps them.
  if (metrics_.scale != oldScale) glyphs_->Clear();
  // The texture must match the output pixel for pixel, so it is made anew and the previous frame
  // is lost until the next DrawFrame. If it cannot be made, frame_ is null and drawing goes
  // straight to the window.
  if (window_ && SDL_RenderTargetSupported(renderer_)) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputWidth_,
                               outputHeight_);
  }
}

void Display::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  // The flag follows SDL's answer, so after a refused switch it still tells the real state and the
  // next toggle tries the same change again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
  UpdateMetrics();
}

void Display::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    UpdateMetrics();
    return;
  }
  // Key repeats are dropped, or holding F11 would flip the mode over and over.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return;
  SDL_Keycode key = event.key.keysym.sym;
  bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
  if (key == SDLK_F11 || altEnter) SetFullscreen(!fullscreen_);
}

void Display::DrawPicture(World& world, SdlPainter& painter) {
  const float s = metrics_.scale;
  // The origin is in virtual pixels, so it is scaled like the size. At scale 1.5 the picture is
  // 1280 * 1.5 = 1920 by 720 * 1.5 = 1080 output pixels.
  SDL_Rect picture{static_cast<int>(std::lround(metrics_.pictureOrigin.x * s)),
                   static_cast<int>(std::lround(metrics_.pictureOrigin.y * s)),
                   static_cast<int>(std::lround(ScreenMetrics::kVirtualWidth * s)),
                   static_cast<int>(std::lround(ScreenMetrics::kVirtualHeight * s))};
  Camera* camera = Camera::MainIn(world);
  // Without a camera the picture is filled with black and no sprites are drawn.
  Color background = camera ? camera->backgroundColor : Color{0.f, 0.f, 0.f, 1.f};
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  // With blending off the fill replaces what is there; blending returns at once for the sprites
  // and overlays.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &picture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (!camera) return;
  // The clip keeps sprites that reach past the view off the bars. It is lifted afterwards because
  // overlays may draw on the whole output.
  SDL_RenderSetClipRect(renderer_, &picture);
  SpritePass::Draw(world, *camera, metrics_, painter);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Display::DrawFrame(World& world) {
  if (!renderer_) return;
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing the whole target to black is what colours the bars around the picture.
  SDL_RenderClear(renderer_);
  // The painter gets the surface only when drawing lands directly in it, that is when headless.
  SdlPainter painter(renderer_, *atlas_, *glyphs_, metrics_.scale, frame_ ? nullptr : surface_);
  // Under an opaque panel over the whole screen (the ready screen) the world cannot show.
  if (!OverlayPasses::ScreenCovered(world, metrics_)) DrawPicture(world, painter);
  OverlayPasses::DrawAll(world, painter, metrics_);
  counts_ = painter.counts();
}

void Display::Present() {
  if (!renderer_) return;
  if (frame_) {
    // The target must be the window again before the copy, as a texture cannot be drawn onto
    // itself. The next DrawFrame sets it back to frame_.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

// Returns a new surface that the caller must free, or null on failure.
SDL_Surface* Display::ReadFrame() {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return nullptr;
  // The target is frame_ after DrawFrame but the window after Present, so it is remembered and put
  // back, also when reading fails.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(renderer_, previous);
  if (read != 0) {
    SDL_FreeSurface(shot);
    return nullptr;
  }
  return shot;
}

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string* bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = bytes;
  rw->size = [](SDL_RWops* ctx) { return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    // Writers only ask where they are; moving is not supported.
    auto size = static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? size : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL expects the number of items written, not bytes; returning `count` reports that all were
  // taken.
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Only the stream is freed here; the string belongs to the caller.
  rw->close = [](SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

bool Display::EncodeScreenshot(std::string* png, std::string* error) {
  if (!renderer_) {
    if (error) *error = "no display is open";
    return false;
  }
  // Drawing is batched: the surface holds the frame only once the batch is flushed.
  SDL_RenderFlush(renderer_);
  // Headless, the surface itself is encoded; with a window it is a copy from ReadFrame.
  SDL_Surface* shot = surface_ ? surface_ : ReadFrame();
  png->clear();
  SDL_RWops* out = shot ? StringWriter(png) : nullptr;
  // The final 1 hands the stream to SDL_image, which closes it, so it is not freed here.
  const bool encoded = out && IMG_SavePNG_RW(shot, out, 1) == 0;
  if (!encoded && error) *error = std::string("cannot encode the screenshot: ") + (shot ? IMG_GetError() : SDL_GetError());
  // Only the copy is freed, because surface_ is still the renderer's target.
  if (shot && shot != surface_) SDL_FreeSurface(shot);
  return encoded;
}

bool Display::SaveScreenshot(const std::string& pngPath, std::string* error) {
  std::string png;
  // Encoding comes before any file is touched, so a failure here leaves an existing file at that
  // path as it was.
  if (!EncodeScreenshot(&png, error)) return false;
  // A directory that cannot be made needs no message of its own, as opening the file then fails
  // and is reported.
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  std::string why;
  FileHandle file = FileHandle::OpenForWriting(pngPath, &why);
  if (!file.isOpen() || !file.Write(png) || !file.Close()) {
    if (error) *error = "cannot write the screenshot " + pngPath + (why.empty() ? "" : ": " + why);
    return false;
  }
  return true;
}

Vector2 Display::WindowToVirtual(int x, int y) const {
  Vector2 output{static_cast<float>(x), static_cast<float>(y)};
  if (window_) {
    // With high-DPI windows the renderer has more pixels than the window has points.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // In a window 1280 points wide with 2560 output pixels, x = 640 becomes 1280, and at scale 2
    // the division below brings it back to 640. A window size of zero skips this step, which would
    // divide by it.
    if (w > 0 && h > 0)
      output = {output.x * static_cast<float>(outputWidth_) / static_cast<float>(w),
                output.y * static_cast<float>(outputHeight_) / static_cast<float>(h)};
  }
  return metrics_.ScreenToVirtual(output / metrics_.scale);
}

int Display::spritesRasterised() const { return atlas_ ? atlas_->rasterisedCount() : 0; }

int Display::glyphsRasterised() const { return glyphs_ ? glyphs_->rasterisedCount() : 0; }

// Empty while closed or when SDL cannot describe the renderer.
std::string Display::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
  return info.name;
}

}  // namespace lp
