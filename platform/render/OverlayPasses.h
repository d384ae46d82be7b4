#pragma once
// Drawing that comes after the world's sprites, added by the modules above the
// renderer (the interface draws its canvases this way), in ascending order.
#include <functional>
#include <string>

namespace lp {

class Painter;
class World;
struct ScreenMetrics;

class OverlayPasses {
 public:
  using Pass = std::function<void(World& world, Painter& painter, const ScreenMetrics& metrics)>;
  // Whether the pass will paint the whole screen opaquely this frame (an opaque panel
  // over everything), so that nothing drawn before it can show.
  using Cover = std::function<bool(const World& world, const ScreenMetrics& metrics)>;
  // Adds or replaces the pass called `name`; `cover` may be empty (it never covers).
  static void Add(const std::string& name, int order, Pass pass, Cover cover = {});
  // Whether some pass covers the screen: the world's sprites need not be drawn.
  static bool ScreenCovered(const World& world, const ScreenMetrics& metrics);
  // Draws the passes in order, from the last one that covers the screen.
  static void DrawAll(World& world, Painter& painter, const ScreenMetrics& metrics);
};

}  // namespace lp
