// leapling_rasters SVG_FILE OUT_FILE: draws one sprite at its own size through the game's
// SVG reader and stores the pixels as a raster file (platform/render/RasterFile.h), which
// the game reads instead of drawing the SVG when it needs that size. An SVG that cannot be
// drawn gets a file saying so, with a warning: the game then shows its placeholder, as it
// would anyway.
#include <cmath>
#include <iostream>
#include <string>

#include "platform/core/FileHandle.h"
#include "platform/data/SvgNumbers.h"
#include "platform/data/SvgSize.h"
#include "platform/render/RasterFile.h"
#include "platform/render/SvgRaster.h"

namespace {

// The picture of the SVG at its own size, or null with `why` set.
SDL_Surface* DrawAtOwnSize(const std::string& svg, std::string* why) {
  if (!lp::SvgNumbers::AllWithin(svg)) {
    *why = "a number too large to draw";
    return nullptr;
  }
  auto size = lp::SvgSize::Parse(svg);
  if (!size || size->x <= 0 || size->y <= 0) {
    *why = "no usable size";
    return nullptr;
  }
  // As the atlas sizes it: whole pixels, rounded up.
  int w = std::max(1, static_cast<int>(std::ceil(size->x))), h = std::max(1, static_cast<int>(std::ceil(size->y)));
  return lp::SvgRaster::Draw(svg, w, h, why);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: leapling_rasters SVG_FILE OUT_FILE\n";
    return 2;
  }
  std::string svg, why;
  if (!lp::FileHandle::ReadFile(argv[1], lp::SvgSize::kMaxBytes, &svg, &why)) {
    std::cerr << "leapling_rasters: " << argv[1] << ": " << why << "\n";
    return 1;
  }
  SDL_Surface* picture = DrawAtOwnSize(svg, &why);
  if (!picture) std::cerr << "leapling_rasters: warning: " << argv[1] << " cannot be drawn (" << why << ")\n";
  bool written = lp::RasterFile::Write(argv[2], picture, lp::RasterFile::HashOf(svg), &why);
  if (picture) SDL_FreeSurface(picture);
  if (!written) {
    std::cerr << "leapling_rasters: " << why << "\n";
    return 1;
  }
  return 0;
}
