#pragma once
// A picture rasterised ahead of time and kept on disk (the build's raster cache): an
// SVG's pixels at one size, with a hash of the SVG text they came from, so that a changed
// SVG is never drawn from a stale picture. Pixels are ARGB8888 in runs: flat art stores
// in a fraction of its size and reads back in about a millisecond per screenful.
//
// Layout, native byte order: "LPRASTR1", the 64-bit hash, width and height (32 bits
// each), then words until width x height pixels are given: a word with the top bit set
// is a run of (word & 0x7fffffff) pixels of the colour in the next word, any other word
// is a count of pixels given one by one after it. A file with a 0 x 0 size says the SVG
// could not be drawn.
#include <SDL.h>

#include <cstdint>
#include <string>

namespace lp {

class RasterFile {
 public:
  // FNV-1a over the SVG text.
  static uint64_t HashOf(const std::string& svgText);

  // Writes `argb` (ARGB8888; null writes the 0 x 0 "not drawable" file); false with
  // `error` set on failure.
  static bool Write(const std::string& path, const SDL_Surface* argb, uint64_t svgHash, std::string* error);
  // The picture at `path` when it was made from an SVG of `svgHash` at exactly
  // `width` x `height`; null when it is missing, of another SVG or size, or broken.
  // The caller frees it.
  static SDL_Surface* Read(const std::string& path, uint64_t svgHash, int width, int height);

  // The coded form of `pixels` (count of them) and back; Decode is false for a short or
  // broken code. Exposed for tests.
  static std::string Encode(const uint32_t* pixels, size_t count);
  static bool Decode(const std::string& code, size_t offset, uint32_t* pixels, size_t count);
};

}  // namespace lp
