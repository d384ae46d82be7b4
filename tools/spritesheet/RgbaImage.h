#pragma once
// An owned 32-bit RGBA picture (straight, not premultiplied alpha) in SDL's RGBA32 layout.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace spritesheet {

struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
};

class RgbaImage {
 public:
  // A fully transparent picture; width and height in pixels, at least 1 each.
  RgbaImage(int width, int height);
  // Takes ownership of `surface` (any pixel format) and converts it to RGBA32.
  explicit RgbaImage(SDL_Surface* surface);

  int Width() const;
  int Height() const;
  // Precondition: 0 <= x < Width(), 0 <= y < Height().
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);
  // Pixels outside the picture are skipped.
  void FillRect(int x, int y, int width, int height, Rgba colour);
  // Lays `source` over this picture with its top-left corner at (x, y), mixing by its alpha.
  void DrawOver(const RgbaImage& source, int x, int y);
  // Share of pixels that are not fully transparent, 0..1.
  double Coverage() const;
  // False with `error` set when the file cannot be written.
  bool SavePng(const std::string& path, std::string* error) const;

 private:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
  };
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

}  // namespace spritesheet
