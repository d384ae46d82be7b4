/*
 * Computes the letterboxed layout and holds the one shared current layout, which SetCurrent
 * overwrites in place.
 */
#include "platform/render/ScreenMetrics.h"

#include <algorithm>

namespace lp {

namespace {
ScreenMetrics& Shared() {
  static ScreenMetrics current;
  return current;
}
}  // namespace

ScreenMetrics ScreenMetrics::ForOutput(int widthPx, int heightPx) {
  ScreenMetrics m;
  float w = static_cast<float>(std::max(widthPx, 1));
  float h = static_cast<float>(std::max(heightPx, 1));
  // The tighter axis decides: 1600x720 gives min(1.25, 1) = 1, a screenSize of 1600x720 and a
  // pictureOrigin of (160, 0).
  m.scale = std::min(w / kVirtualWidth, h / kVirtualHeight);
  m.screenSize = {w / m.scale, h / m.scale};
  m.pictureOrigin = {(m.screenSize.x - kVirtualWidth) * 0.5f, (m.screenSize.y - kVirtualHeight) * 0.5f};
  return m;
}

const ScreenMetrics& ScreenMetrics::Current() { return Shared(); }

void ScreenMetrics::SetCurrent(const ScreenMetrics& metrics) { Shared() = metrics; }

}  // namespace lp
