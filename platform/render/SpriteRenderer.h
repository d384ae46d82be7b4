#pragma once
// Draws a sprite at its object: centred on the object's position, turned by its
// rotation, mirrored by a negative scale, tinted by `color`. Sprites are drawn by
// sorting layer (scenes/sorting.json), then sortingOrder, then farther z first.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteHandle.h"

namespace lp {

class World;

enum class SpriteDrawMode {
  Simple,  // the sprite stretched over `size`
  Tiled,   // the sprite at its own size, repeated over `size` from the top left
};

class SpriteRenderer : public Component {
  LP_COMPONENT(SpriteRenderer)

 public:
  SpriteRef sprite;  // the file stem below assets/sprites, e.g. "hero/idle"; empty draws nothing
  Color color;       // multiplies the sprite; alpha in .a
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  // In world units before the object's scale; (0, 0) takes the sprite's own size
  // (its SVG viewBox at 64 units per tile).
  Vector2 size{0.f, 0.f};
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  bool flipX = false;
  bool flipY = false;

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The sprite's id in the SpriteCatalog, looked up again when `sprite` changed.
  int SpriteId() const;
  // The drawn size in world units, before the object's scale.
  Vector2 DrawSize() const;
  // The world box around the drawn sprite (rotation included).
  Bounds bounds() const;

  // Every enabled renderer of `world` whose object is active, in no particular order.
  static std::vector<SpriteRenderer*> EnabledIn(const World& world);
  // How many there are in all worlds.
  static size_t EnabledCount();
  // Rises with every renderer made: the last tie-breaker of the drawing order.
  uint64_t serial() const { return serial_; }

 private:
  static std::vector<SpriteRenderer*>& Enabled();
  mutable SpriteHandle handle_;
  size_t enabledSlot_ = 0;
  uint64_t serial_ = NextSerial();
  static uint64_t NextSerial();
};

}  // namespace lp
