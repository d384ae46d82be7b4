/*
 * Gives each test a new world with a canvas and a recorder, and brings the state shared between
 * tests, such as screen size and queued input, to known values. Helpers add elements and buttons,
 * and find an element's node in a layout built on the spot.
 */
#include "InterfaceTest.h"

#include <algorithm>

#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/UIComponents.h"

namespace lp::testing {

void InterfaceTest::SetUp() {
  AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
  RegisterUIComponents();
  // Buttons call the recorder by the text "Log", so the method must be registered under that name.
  ComponentRegistry::Instance().Register<Recorder>().Method("Log", &Recorder::Log);
  ScreenMetrics::SetCurrent(ScreenMetrics::ForOutput(1280, 720));
  // Taking the queues and dropping the result empties them of what an earlier test left.
  Input::State().TakePointerEvents();
  Input::State().TakeClicks();
  world_ = std::make_unique<World>();
  world_->MakeCurrent();
  recorder_ = world_->CreateObject("Recorder")->AddComponent<Recorder>();
  canvas_ = world_->CreateObject("Canvas");
  canvas_->AddComponent<Canvas>();
}

void InterfaceTest::TearDown() {
  // This leaves canvas_ and recorder_ dangling, so a derived TearDown must finish with them before
  // calling this one.
  world_.reset();
  ScreenMetrics::SetCurrent(ScreenMetrics{});
  Input::State().SetObserver(nullptr);
}

GameObject* InterfaceTest::AddElement(const std::string& name, GameObject* parent, Vector2 anchorMin,
                                      Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
  // A null parent means the fixture's canvas.
  GameObject* g = world_->CreateObject(name, parent ? parent : canvas_);
  auto* rt = g->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = anchoredPosition;
  rt->sizeDelta = sizeDelta;
  return g;
}

Button* InterfaceTest::AddButton(const std::string& name, Vector2 center, Vector2 size, GameObject* parent) {
  // Anchored at the canvas's bottom left, so `center` is in canvas pixels, y up.
  GameObject* g = AddElement(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
  g->AddComponent<Image>();
  auto* b = g->AddComponent<Button>();
  GameObject* target = recorder_->gameObject();
  b->onPress.push_back({target, "Log", std::string("press " + name)});
  b->onRelease.push_back({target, "Log", std::string("release " + name)});
  b->onClick.push_back({target, "Log", std::string("click " + name)});
  return b;
}

// Gives the first node of that name, or null. The pointer leads into nodes_, which the next call
// rebuilds, so use it before asking for another node.
const UINode* InterfaceTest::NodeOf(const std::string& name) {
  nodes_ = UILayout::Build(*world_, ScreenMetrics::Current());
  auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const UINode& n) { return n.object->name == name; });
  return it == nodes_.end() ? nullptr : &*it;
}

// The canvas has y up and the screen y down, and turning swaps corners too, so the results are
// sorted. Two opposite corners give the exact box for quarter turns only; other angles would need
// all four.
ScreenBox BoxOf(const UINode& node) {
  Vector2 a = node.localToScreen.Apply(node.rect.min);
  Vector2 b = node.localToScreen.Apply(node.rect.max);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace lp::testing
