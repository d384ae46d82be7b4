#pragma once
// The base of what the world pass draws (SpriteRenderer, TilemapRenderer): where it sorts
// and how it draws itself. Renderers are drawn by sorting layer (scenes/sorting.json),
// then sortingOrder, then farther z first, then the order they were made in; those the
// camera cannot see are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

class Painter;
class World;
struct Affine2;

class Renderer : public Component {
 public:
  Color color;  // multiplies the picture; alpha in .a
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether there is anything to draw (a sprite is named, a tile is placed).
  virtual bool HasPicture() const = 0;
  // The world box around what it draws (rotation included).
  virtual Bounds bounds() const = 0;
  std::optional<Bounds> WorldPictureBounds() const override { return bounds(); }
  // Draws itself: `worldToScreen` maps world units to the screen, `view` is the world
  // box the camera sees, for renderers made of many pieces. Precondition: HasPicture().
  virtual void Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const = 0;

  // Every enabled renderer of `world` whose object is active, in no particular order.
  static std::vector<Renderer*> EnabledIn(const World& world);
  // Rises with every renderer made: the last tie-breaker of the drawing order.
  uint64_t serial() const { return serial_; }

 private:
  static std::vector<Renderer*>& Enabled();
  static uint64_t NextSerial();
  size_t enabledSlot_ = 0;
  uint64_t serial_ = NextSerial();
};

}  // namespace lp
