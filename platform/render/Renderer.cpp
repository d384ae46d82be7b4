/*
 * Keeps one process-wide list of enabled renderers, shared by all worlds: OnEnable and OnDisable
 * maintain it, and EnabledIn filters it by world.
 */
#include "platform/render/Renderer.h"

#include "platform/core/World.h"

namespace lp {

void Renderer::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("color", color);
  v.Field("sortingLayer", sortingLayer);
  v.Field("sortingOrder", sortingOrder);
}

std::vector<Renderer*>& Renderer::Enabled() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

void Renderer::OnEnable() {
  enabledSlot_ = Enabled().size();
  Enabled().push_back(this);
}

void Renderer::OnDisable() {
  // Swap with the last so that disabling stays cheap with thousands of renderers.
  auto& all = Enabled();
  // With [A, B, C], disabling A gives [C, B] and C's slot becomes 0. When this renderer is itself
  // the last, the writes change nothing and the pop removes it.
  Renderer* last = all.back();
  all[enabledSlot_] = last;
  last->enabledSlot_ = enabledSlot_;
  all.pop_back();
}

std::vector<Renderer*> Renderer::EnabledIn(const World& world) {
  std::vector<Renderer*> out;
  out.reserve(Enabled().size());
  for (Renderer* r : Enabled())
    if (r->world() == &world) out.push_back(r);
  return out;
}

uint64_t Renderer::NextSerial() {
  static uint64_t next = 0;
  return next++;
}

}  // namespace lp
