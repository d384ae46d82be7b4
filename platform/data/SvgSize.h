#pragma once
// The size an SVG file declares on its root element, for loaders that place art before
// anything draws it (a Tiled image layer saved without its size).
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace lp {

class SvgSize {
 public:
  // The largest sprite file read (the shipped ones are at most some 12 KB).
  static constexpr size_t kMaxBytes = 4u << 20;

  // Width and height in pixels from the root <svg>'s viewBox (the size sprites are drawn
  // at), or from its width and height attributes when it has none; nothing when the file
  // cannot be read or declares neither.
  static std::optional<Vector2> Read(const std::string& path);
  // The same from the file's text.
  static std::optional<Vector2> Parse(const std::string& text);
};

}  // namespace lp
