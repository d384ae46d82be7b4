#pragma once
// Resolves every interface element of a world to the screen: its rectangle, the map
// from its own space to screen coordinates, and what its canvas groups say. Built
// afresh whenever it is needed, because animations and game code move elements by
// writing their fields directly.
#include <vector>

#include "platform/render/Affine2.h"
#include "platform/ui/RectTransform.h"

namespace lp {

class Canvas;
class GameObject;
class World;
struct ScreenMetrics;

struct UINode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  UIRect rect;            // in the element's own space (y up)
  Affine2 localToScreen;  // own space to screen coordinates (virtual pixels, y down)
  float alpha = 1.f;      // the product of the canvas groups at and above it
  bool interactable = true;
  bool blocksRaycasts = true;
  float rasterScale = 1.f;  // output pixels per canvas pixel, before the elements' own scale

  bool ContainsScreenPoint(Vector2 screenPoint) const;
};

class UILayout {
 public:
  // Every active element of every canvas, in drawing order (back to front).
  static std::vector<UINode> Build(const World& world, const ScreenMetrics& metrics);

 private:
  static bool RootNode(Canvas& canvas, const ScreenMetrics& metrics, UINode& root);
  static void AddSubtree(GameObject& object, const UINode& parent, std::vector<UINode>& out);
  static void ApplyGroup(GameObject& object, UINode& node);
};

}  // namespace lp
