/*
 * Stores a rasterised picture in a compact file and loads it back only if it still matches the SVG
 * text and size asked for. Write puts a header before the run-length coded rows; Read checks that
 * header before it allocates a surface and decodes into it. Words are stored in the machine's own
 * byte order.
 */
#include "platform/render/RasterFile.h"

#include <cstring>

#include "platform/core/AtomicFile.h"
#include "platform/core/FileHandle.h"

namespace lp {

namespace {

constexpr char kMagic[8] = {'L', 'P', 'R', 'A', 'S', 'T', 'R', '1'};
// The top bit of a count word marks a run; the other 31 bits hold the number of pixels.
constexpr uint32_t kRunBit = 0x80000000u;
// 8 + 8 + 2 * 4 = 24 bytes: magic, hash, width, height.
constexpr size_t kHeaderBytes = sizeof(kMagic) + sizeof(uint64_t) + 2 * sizeof(uint32_t);
// Pictures no sprite comes near; past them a broken header is refused.
constexpr int kMaxSide = 8192;
// A run is worth its two words from this many equal pixels on.
constexpr size_t kShortestRun = 3;

void Put(std::string& out, uint32_t word) { out.append(reinterpret_cast<const char*>(&word), sizeof word); }

// Copying avoids an unaligned read. The caller must have checked that four bytes remain at `at`.
uint32_t WordAt(const std::string& code, size_t at) {
  uint32_t word;
  std::memcpy(&word, code.data() + at, sizeof word);
  return word;
}

// Needs `from` < `count`, and returns at least 1. The length is capped so that it cannot reach
// into kRunBit.
size_t RunLength(const uint32_t* pixels, size_t from, size_t count) {
  size_t end = from + 1;
  while (end < count && pixels[end] == pixels[from] && end - from < kRunBit - 1) ++end;
  return end - from;
}

}  // namespace

uint64_t RasterFile::HashOf(const std::string& svgText) {
  uint64_t hash = 1469598103934665603ull;
  // Unsigned bytes keep characters above 127 from being sign-extended, and the product wraps
  // modulo 2^64. Changing this hash makes Read refuse the files already written.
  for (unsigned char c : svgText) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// The pixels A A A A B C become the words kRunBit | 4, A, 2, B, C.
std::string RasterFile::Encode(const uint32_t* pixels, size_t count) {
  std::string out;
  size_t literalStart = 0;
  auto flushLiterals = [&](size_t end) {
    if (end == literalStart) return;
    Put(out, static_cast<uint32_t>(end - literalStart));
    out.append(reinterpret_cast<const char*>(pixels + literalStart), (end - literalStart) * sizeof(uint32_t));
  };
  for (size_t i = 0; i < count;) {
    size_t run = RunLength(pixels, i, count);
    // Runs of one or two join the pending literals: `i` moves on while literalStart stays.
    if (run < kShortestRun) {
      i += run;
      continue;
    }
    flushLiterals(i);
    Put(out, kRunBit | static_cast<uint32_t>(run));
    Put(out, pixels[i]);
    i += run;
    literalStart = i;
  }
  flushLiterals(count);
  return out;
}

bool RasterFile::Decode(const std::string& code, size_t at, uint32_t* pixels, size_t count) {
  size_t filled = 0;
  while (filled < count) {
    if (at + sizeof(uint32_t) > code.size()) return false;
    uint32_t word = WordAt(code, at);
    at += sizeof(uint32_t);
    size_t n = word & ~kRunBit;
    // A zero count would make no progress, and one larger than the space left would write past
    // `pixels`.
    if (n == 0 || n > count - filled) return false;
    if (word & kRunBit) {
      if (at + sizeof(uint32_t) > code.size()) return false;
      std::fill(pixels + filled, pixels + filled + n, WordAt(code, at));
      at += sizeof(uint32_t);
    } else {
      if (at + n * sizeof(uint32_t) > code.size()) return false;
      std::memcpy(pixels + filled, code.data() + at, n * sizeof(uint32_t));
      at += n * sizeof(uint32_t);
    }
    filled += n;
  }
  // Bytes left over after the last pixel also count as damage.
  return at == code.size();
}

bool RasterFile::Write(const std::string& path, const SDL_Surface* argb, uint64_t svgHash, std::string* error) {
  std::string out(kMagic, sizeof kMagic);
  out.append(reinterpret_cast<const char*>(&svgHash), sizeof svgHash);
  uint32_t w = argb ? static_cast<uint32_t>(argb->w) : 0u, h = argb ? static_cast<uint32_t>(argb->h) : 0u;
  Put(out, w);
  Put(out, h);
  // Rows are coded one by one because the pitch may include padding. A null surface gives a header
  // with zero sizes and no rows.
  for (uint32_t y = 0; y < h; ++y)
    out += Encode(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch), w);
  return AtomicFile::Replace(path, out, error);
}

// The caller owns the returned surface. Null covers a missing, stale or damaged file alike.
SDL_Surface* RasterFile::Read(const std::string& path, uint64_t svgHash, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // At worst every pixel comes with a count of its own.
  size_t limit = kHeaderBytes + 2 * pixels * sizeof(uint32_t);
  std::string code, why;
  if (!FileHandle::ReadFile(path, limit, &code, &why) || code.size() < kHeaderBytes) return nullptr;
  uint64_t hash;
  std::memcpy(&hash, code.data() + sizeof kMagic, sizeof hash);
  // A changed SVG gives another hash, so its old raster is refused here.
  if (std::memcmp(code.data(), kMagic, sizeof kMagic) != 0 || hash != svgHash ||
      WordAt(code, kHeaderBytes - 8) != static_cast<uint32_t>(width) ||
      WordAt(code, kHeaderBytes - 4) != static_cast<uint32_t>(height))
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Each row was coded on its own; rows of a surface are contiguous when its pitch is
  // four bytes a pixel, which is what a fresh ARGB8888 surface has.
  bool ok = out->pitch == width * 4 && Decode(code, kHeaderBytes, static_cast<uint32_t*>(out->pixels), pixels);
  if (!ok) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace lp
