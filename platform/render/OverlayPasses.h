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
  // Adds or replaces the pass called `name`.
  static void Add(const std::string& name, int order, Pass pass);
  static void DrawAll(World& world, Painter& painter, const ScreenMetrics& metrics);
};

}  // namespace lp
