/*
 * Wraps an SDL surface that both constructors bring to RGBA32, so the pixel methods can rely on
 * four bytes per pixel in the order r, g, b, a. Set and At reach single pixels without a bounds
 * check, and FillRect and DrawOver do their clipping before they call them. Failures to make or
 * convert a surface are thrown, so a constructed picture has one, while SavePng reports failure by
 * its result.
 */
#include "tools/spritesheet/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace spritesheet {

namespace {

// Straight-alpha "over": each colour weighted by how much of its layer shows.
// Weights and the total are alpha values scaled by 255.
uint8_t Mix(uint8_t over, uint8_t under, int overWeight, int underWeight, int total) {
  // The result is a weighted average, so it fits in a byte. `total` must not be 0.
  return static_cast<uint8_t>((over * overWeight + under * underWeight) / total);
}

}  // namespace

void RgbaImage::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

RgbaImage::RgbaImage(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_RGBA32)) {
  if (!surface_) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  // Zero in all four bytes is a fully transparent pixel.
  SDL_FillRect(surface_.get(), nullptr, 0);
}

RgbaImage::RgbaImage(SDL_Surface* surface) {
  // Owned before anything can throw, so the caller's surface is freed on failure as well as after
  // the conversion.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> original(surface);
  if (!original) throw std::runtime_error("no picture to take");
  surface_.reset(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface_) throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
}

int RgbaImage::Width() const { return surface_->w; }

int RgbaImage::Height() const { return surface_->h; }

Rgba RgbaImage::At(int x, int y) const {
  // Rows are `pitch` bytes apart, which can be more than 4 * width, so a pixel's place cannot be
  // worked out from the width alone.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, Rgba colour) {
  auto* row = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint8_t* p = row + x * 4;
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

// Replaces the pixels, alpha included, rather than mixing. Clipping both ends keeps the visible
// part in place: x = -1 with width 5 fills columns 0 to 3. An empty or negative size fills
// nothing.
void RgbaImage::FillRect(int x, int y, int width, int height, Rgba colour) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + width, Width());
  const int y1 = std::min(y + height, Height());
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) Set(px, py, colour);
  }
}

void RgbaImage::DrawOver(const RgbaImage& source, int x, int y) {
  for (int sy = 0; sy < source.Height(); ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= Height()) continue;
    for (int sx = 0; sx < source.Width(); ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= Width()) continue;
      const Rgba over = source.At(sx, sy);
      // A transparent source pixel changes nothing. Skipping it also keeps `total` above 0 for the
      // division in Mix.
      if (over.a == 0) continue;
      const Rgba under = At(dx, dy);
      // Red 200 at alpha 128 over opaque red 100: the weights are 32640 and 32385, the total is
      // 65025, the red becomes 150 and the alpha 65025 / 255 = 255.
      const int overWeight = over.a * 255;
      const int underWeight = under.a * (255 - over.a);
      const int total = overWeight + underWeight;
      Set(dx, dy,
          {Mix(over.r, under.r, overWeight, underWeight, total), Mix(over.g, under.g, overWeight, underWeight, total),
           Mix(over.b, under.b, overWeight, underWeight, total), static_cast<uint8_t>(total / 255)});
    }
  }
}

double RgbaImage::Coverage() const {
  long covered = 0;
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) covered += At(x, y).a > 0 ? 1 : 0;
  }
  return static_cast<double>(covered) / (static_cast<double>(Width()) * Height());
}

bool RgbaImage::SavePng(const std::string& path, std::string* error) const {
  // IMG_SavePNG returns 0 on success. `error` may be null.
  if (IMG_SavePNG(surface_.get(), path.c_str()) == 0) return true;
  if (error) *error = path + ": " + SDL_GetError();
  return false;
}

}  // namespace spritesheet
