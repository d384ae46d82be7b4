#pragma once
// Draws a sprite at its object: centred on the object's position, turned by its
// rotation, mirrored by a negative scale, tinted by `color`. Sorted as every Renderer.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteHandle.h"

namespace lp {

enum class SpriteDrawMode {
  Simple,  // the sprite stretched over `size`
  Tiled,   // the sprite at its own size, repeated over `size` from the top left
};

class SpriteRenderer : public Renderer {
  LP_COMPONENT(SpriteRenderer)

 public:
  SpriteRef sprite;  // the file stem below assets/sprites, e.g. "hero/idle"; empty draws nothing
  // In world units before the object's scale; (0, 0) takes the sprite's own size
  // (its SVG viewBox at 64 units per tile).
  Vector2 size{0.f, 0.f};
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  bool flipX = false;
  bool flipY = false;

  void Reflect(FieldVisitor& v) override;

  // The sprite's id in the SpriteCatalog, looked up again when `sprite` changed.
  int SpriteId() const;
  // The drawn size in world units, before the object's scale.
  Vector2 DrawSize() const;

  bool HasPicture() const override;
  Bounds bounds() const override;
  void Draw(const Affine2& worldToScreen, const Bounds& view, Painter& painter) const override;

 private:
  void DrawTiled(int spriteId, const Affine2& localToScreen, Painter& painter) const;
  mutable SpriteHandle handle_;
};

}  // namespace lp
