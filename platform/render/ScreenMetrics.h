#pragma once
// How the fixed 1280x720 virtual picture sits on the output (a window or the
// off-screen surface): its scale and the bars around it. Screen coordinates are virtual
// pixels over the whole output, origin top left, y down; the 16:9 picture of the world
// occupies [pictureOrigin, pictureOrigin + 1280x720] and interface canvases cover the
// whole output, so on-screen buttons reach the real corners of a wider phone.
#include "platform/core/Math.h"

namespace lp {

struct ScreenMetrics {
  static constexpr float kVirtualWidth = 1280.f;
  static constexpr float kVirtualHeight = 720.f;
  // World units (tiles) are 64 virtual pixels high at the default camera size.
  static constexpr float kPixelsPerUnit = 64.f;

  float scale = 1.f;                                // output pixels per virtual pixel
  Vector2 screenSize{kVirtualWidth, kVirtualHeight};  // the whole output, in virtual pixels
  Vector2 pictureOrigin{0.f, 0.f};                  // top left of the 16:9 picture, in screen coordinates

  // The letterboxed layout for an output of `widthPx` x `heightPx` pixels (both > 0).
  static ScreenMetrics ForOutput(int widthPx, int heightPx);

  // What the display currently draws to; 1280x720 at scale 1 until a display opens.
  static const ScreenMetrics& Current();
  static void SetCurrent(const ScreenMetrics& metrics);

  Vector2 VirtualToScreen(Vector2 virtualPoint) const { return virtualPoint + pictureOrigin; }
  Vector2 ScreenToVirtual(Vector2 screenPoint) const { return screenPoint - pictureOrigin; }
};

}  // namespace lp
