#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteCatalog.h"

namespace lp {

namespace {
const EnumNames kDrawModes = {{"Simple", static_cast<int>(SpriteDrawMode::Simple)},
                              {"Tiled", static_cast<int>(SpriteDrawMode::Tiled)}};
}  // namespace

void SpriteRenderer::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("sprite", sprite);
  v.Field("color", color);
  v.Field("sortingLayer", sortingLayer);
  v.Field("sortingOrder", sortingOrder);
  v.Field("size", size);
  v.Enum("drawMode", drawMode, kDrawModes);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
}

std::vector<SpriteRenderer*>& SpriteRenderer::Enabled() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}

void SpriteRenderer::OnEnable() {
  enabledSlot_ = Enabled().size();
  Enabled().push_back(this);
}

void SpriteRenderer::OnDisable() {
  // Swap with the last so that disabling stays cheap with thousands of sprites.
  auto& all = Enabled();
  SpriteRenderer* last = all.back();
  all[enabledSlot_] = last;
  last->enabledSlot_ = enabledSlot_;
  all.pop_back();
}

std::vector<SpriteRenderer*> SpriteRenderer::EnabledIn(const World& world) {
  std::vector<SpriteRenderer*> out;
  out.reserve(Enabled().size());
  for (SpriteRenderer* r : Enabled())
    if (r->world() == &world) out.push_back(r);
  return out;
}

uint64_t SpriteRenderer::NextSerial() {
  static uint64_t next = 0;
  return next++;
}

size_t SpriteRenderer::EnabledCount() { return Enabled().size(); }

int SpriteRenderer::SpriteId() const { return handle_.Resolve(sprite.name); }

Vector2 SpriteRenderer::DrawSize() const {
  if (size.x > 0.f && size.y > 0.f) return size;
  int id = SpriteId();
  if (id == SpriteCatalog::kNoSprite) return {};
  return SpriteCatalog::Instance().SizeInUnits(id);
}

Bounds SpriteRenderer::bounds() const {
  Vector2 scale = transform()->lossyScale().xy();
  Vector2 half = DrawSize() * 0.5f;
  half = {std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
  float r = transform()->rotation() * kPi / 180.f;
  float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
  return {transform()->position().xy(), {half.x * cs + half.y * sn, half.x * sn + half.y * cs}};
}

}  // namespace lp
