/*
 * Flattens each canvas's object tree into one list, parents before their children, so that walking
 * it forwards draws back to front and walking it backwards finds the front-most element first.
 * Each node starts as a copy of its parent's and then applies its own RectTransform and canvas
 * group. Build also writes the rectangles it finds back into the RectTransforms. The nodes hold
 * bare pointers to objects and canvases, so a list must not outlive them.
 */
#include "platform/ui/UILayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/render/SpritePass.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace lp {

bool UINode::ContainsScreenPoint(Vector2 screenPoint) const {
  // The point is taken into the element's own space, so turned and scaled elements are tested
  // exactly, not by their screen bounds.
  return rect.Contains(localToScreen.Inverse().Apply(screenPoint));
}

std::vector<UINode> UILayout::Build(const World& world, const ScreenMetrics& metrics) {
  std::vector<UINode> nodes;
  for (Canvas* canvas : Canvas::RootsInOrder(world)) {
    UINode root;
    if (!RootNode(*canvas, metrics, root)) continue;
    // Applied before the children are visited, because they inherit the root's alpha and flags by
    // copy.
    ApplyGroup(*canvas->gameObject(), root);
    if (auto* rt = canvas->GetComponent<RectTransform>()) rt->SetLaidOutRect(root.rect);
    nodes.push_back(root);
    for (const auto& child : canvas->gameObject()->children()) AddSubtree(*child, root, nodes);
  }
  return nodes;
}

bool UILayout::RootNode(Canvas& canvas, const ScreenMetrics& metrics, UINode& root) {
  root.object = canvas.gameObject();
  root.canvas = &canvas;
  if (canvas.renderMode == CanvasMode::Screen) {
    // Own space: y up from the output's bottom left, in virtual pixels.
    root.rect = {{0.f, 0.f}, metrics.screenSize};
    // Flips y: on a screen 720 high, y = 0 maps to 720 and y = 720 maps to 0.
    root.localToScreen = {1.f, 0.f, 0.f, -1.f, 0.f, metrics.screenSize.y};
    root.rasterScale = metrics.scale;
    return true;
  }
  Camera* camera = Camera::MainIn(*canvas.world());
  // Without a main camera a world canvas has no place on the screen, and pixelsPerUnit is a
  // divisor below; Build then leaves out the whole canvas.
  if (!camera || canvas.pixelsPerUnit <= 0.f) return false;
  RectTransform* rt = canvas.GetComponent<RectTransform>();
  Vector2 size = rt ? rt->sizeDelta : Vector2{100.f, 100.f};
  Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  // Size 100 with pivot 0.25 runs from -25 to 75, which puts the origin at the pivot.
  root.rect = {{-pivot.x * size.x, -pivot.y * size.y}, {(1.f - pivot.x) * size.x, (1.f - pivot.y) * size.y}};
  const Transform& t = *canvas.transform();
  Vector2 scale = t.lossyScale().xy() / canvas.pixelsPerUnit;
  // Read from right to left: canvas pixels are scaled to world units, turned, moved to the
  // object's position and then projected.
  root.localToScreen = SpritePass::WorldToScreen(*camera, metrics) * Affine2::Translation(t.position().xy()) *
                       Affine2::Rotation(t.rotation()) * Affine2::Scaling(scale);
  // The length of one canvas pixel along x after mapping: 0.5 virtual pixels at a metrics scale of
  // 2 gives 1.
  root.rasterScale = metrics.scale * root.localToScreen.ApplyVector({1.f, 0.f}).Length();
  return true;
}

void UILayout::ApplyGroup(GameObject& object, UINode& node) {
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  if (!group || !group->enabled()) return;
  // Groups can only lower what was inherited: 0.5 inside 0.5 gives 0.25, and a false flag above
  // cannot be turned back on below.
  node.alpha *= Clamp01(group->alpha);
  node.interactable = node.interactable && group->interactable;
  node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
}

void UILayout::AddSubtree(GameObject& object, const UINode& parent, std::vector<UINode>& out) {
  // The whole branch is dropped, so its RectTransforms keep the rectangles of an earlier layout.
  if (!object.activeInHierarchy()) return;
  // An object without a RectTransform keeps its parent's rectangle and mapping, so its children
  // are laid out as if it were not there.
  UINode node = parent;
  node.object = &object;
  // A nested canvas is laid out as a plain element of the outer one.
  if (RectTransform* rt = object.GetComponent<RectTransform>()) {
    const Transform& t = *object.transform();
    Affine2 toParent = Affine2::Translation(rt->PivotIn(parent.rect)) * Affine2::Rotation(t.localRotation()) *
                       Affine2::Scaling(t.localScale().xy());
    node.rect = rt->RectIn(parent.rect);
    node.localToScreen = parent.localToScreen * toParent;
    rt->SetLaidOutRect(node.rect);
  }
  ApplyGroup(object, node);
  out.push_back(node);
  // Children are given a local node, not a reference into `out`, whose storage may move as they
  // are added.
  UINode self = node;
  for (const auto& child : object.children()) AddSubtree(*child, self, out);
}

}  // namespace lp
