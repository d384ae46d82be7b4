// A translucent fill blended straight into the software target gives exactly SDL's own
// blended fill.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/render/GlyphCache.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/SpriteAtlas.h"

namespace lp {
namespace {

// An opaque picture of every shade, and a software renderer drawing into it.
struct Canvas {
  // Each pixel mixes its column, its row and their product, so the blends meet many different
  // colours underneath. The pixel at (3, 2) is 0xFF030206.
  explicit Canvas(int size) : surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] =
            0xFF000000u | static_cast<Uint32>(x & 255) << 16 | static_cast<Uint32>(y & 255) << 8 | ((x * y) & 255);
    renderer = SDL_CreateSoftwareRenderer(surface);
    // SDL's default draw mode would overwrite the target instead of blending.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    atlas = std::make_unique<SpriteAtlas>(renderer);
    glyphs = std::make_unique<GlyphCache>(renderer);
  }
  ~Canvas() {
    // The caches were built on the renderer, so they go before it, and the surface it draws into
    // goes last.
    glyphs.reset();
    atlas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SpriteAtlas> atlas;
  std::unique_ptr<GlyphCache> glyphs;
};

TEST(TranslucentFill, BlendedIntoTheTargetItGivesSdlsOwnPixels) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // Both canvases start with the same picture. The enclosing block destroys them before SDL's
    // video subsystem is shut down.
    Canvas direct(256), sdl(256);
    // The surface passed here is the only difference between the two painters.
    SdlPainter intoTarget(direct.renderer, *direct.atlas, *direct.glyphs, 1.f, direct.surface);
    SdlPainter throughSdl(sdl.renderer, *sdl.atlas, *sdl.glyphs, 1.f);
    // An alpha of 0.5 is 127.5 out of 255, so both paths must round alike to match.
    const struct {
      Vector2 center, size;
      Color color;
    } fills[] = {
        {{128, 128}, {256, 256}, {0.f, 0.f, 0.f, 0.5f}},          // a fade to black over everything
        {{100, 60}, {90, 50}, {1.f, 0.8f, 0.2f, 0.01f}},         // barely there
        {{200, 200}, {300, 300}, {0.3f, 0.6f, 0.9f, 0.99f}},     // nearly opaque, past the edges
        {{128, 128}, {256, 256}, {0.05f, 0.11f, 0.18f, 0.63f}},  // the ready screen as it fades
    };
    SDL_Rect clip{20, 30, 150, 120};
    // The clipped round draws over what the first one left on each canvas.
    for (int clipped = 0; clipped < 2; ++clipped) {
      for (const auto& f : fills) {
        ScreenQuad quad;
        quad.center = f.center;
        quad.size = f.size;
        quad.color = f.color;
        // A null rectangle turns clipping off.
        SDL_RenderSetClipRect(direct.renderer, clipped ? &clip : nullptr);
        SDL_RenderSetClipRect(sdl.renderer, clipped ? &clip : nullptr);
        intoTarget.FillQuad(quad);
        throughSdl.FillQuad(quad);
      }
      // SDL queues its drawing, so the surface may be read only after a flush.
      SDL_RenderFlush(direct.renderer);
      SDL_RenderFlush(sdl.renderer);
      int differing = 0;
      for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
          auto at = [&](SDL_Surface* s) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]; };
          // Whole 32-bit values are compared, alpha included, with no tolerance.
          differing += at(direct.surface) != at(sdl.surface);
        }
      EXPECT_EQ(differing, 0) << (clipped ? "clipped" : "whole");
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace lp
