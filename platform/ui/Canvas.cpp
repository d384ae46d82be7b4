/*
 * Keeps one list of the enabled canvases of all worlds, which OnEnable and OnDisable maintain, and
 * picks from it one world's outermost canvases in drawing order.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/UISystem.h"

namespace lp {

namespace {
const EnumNames kModes = {{"Screen", static_cast<int>(CanvasMode::Screen)},
                          {"World", static_cast<int>(CanvasMode::World)}};
}  // namespace

void Canvas::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("sortingOrder", sortingOrder);
  v.Enum("renderMode", renderMode, kModes);
  v.Field("pixelsPerUnit", pixelsPerUnit);
}

uint64_t Canvas::NextSerial() {
  // One counter serves all worlds, so no two canvases share a serial and the sort below has no
  // ties left.
  static uint64_t next = 0;
  return next++;
}

// The interface system reads pointers and buttons in every world that has a canvas.
void Canvas::Awake() { world()->System<UISystem>(); }

std::vector<Canvas*>& Canvas::Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() {
  auto& all = Enabled();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Canvas*> Canvas::RootsInOrder(const World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* c : Enabled()) {
    if (c->world() != &world) continue;
    GameObject* parent = c->gameObject()->parent();
    // The search starts at the parent so that the canvas does not find itself.
    if (parent && parent->GetComponentInParent<Canvas>()) continue;
    roots.push_back(c);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // Sorting orders 5, 0, 0 with serials 0, 1, 2 come out as serials 1, 2, 0.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
  });
  return roots;
}

}  // namespace lp
