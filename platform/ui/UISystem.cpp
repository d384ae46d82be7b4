/*
 * Routes pointers, scripted clicks and keys to buttons, and draws the interface. Input paths that
 * depend on position build a fresh layout and use HitTest, while clicks by name go straight to the
 * object. `held_` maps each pointer that is down to the button it pressed, and `focus_` keeps the
 * keyboard's button; both hold bare pointers, which Forget clears. Draw and CoversScreen take the
 * world as an argument and share LastCover, which finds the front-most element hiding everything
 * behind it.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <iostream>

#include "platform/core/World.h"
#include "platform/render/Affine2.h"
#include "platform/render/Painter.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UILayout.h"

namespace lp {

namespace {

bool TakesPointers(const GameObject& object) {
  if (const Button* b = object.GetComponent<Button>(); b && b->enabled()) return true;
  for (const Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return true;
  return false;
}

}  // namespace

// Locked buttons let go first, so a release arriving in the same frame no longer finds them held.
// Keys come last and get a layout built after the pointers and clicks have had their effect. The
// layout is built only if a focus key went down.
void UISystem::BeginFrame() {
  ReleaseLockedButtons();
  InputState& input = Input::State();
  for (const PointerEvent& e : input.TakePointerEvents()) HandlePointer(e);
  for (const std::string& name : input.TakeClicks()) ClickByName(name);
  if (UIFocus::KeysPressed(input)) {
    const ScreenMetrics& metrics = ScreenMetrics::Current();
    focus_.HandleKeys(input, UILayout::Build(world_, metrics), metrics.screenSize);
  }
}

void UISystem::ReleaseLockedButtons() {
  // A held button that stops being interactable lets go, so a hidden move button does
  // not keep the hero running.
  std::vector<Button*> locked;
  for (auto it = held_.begin(); it != held_.end();) {
    if (!it->second->IsInteractable()) {
      // Two pointers may hold the same button; it is listed once and so cancelled once.
      if (std::find(locked.begin(), locked.end(), it->second) == locked.end()) locked.push_back(it->second);
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  // Cancel runs after the loop, when the entries are already gone, so nothing it sets off can
  // disturb the iteration.
  for (Button* b : locked) b->Cancel();
}

// The front-most element that takes pointers decides alone: if it belongs to no enabled button the
// answer is null, and a panel thus shields the buttons behind it.
Button* UISystem::HitTest(const std::vector<UINode>& nodes, Vector2 screenPoint) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->blocksRaycasts || !TakesPointers(*it->object) || !it->ContainsScreenPoint(screenPoint)) continue;
    // Looking upwards lets an icon or a label inside a button count as the button.
    Button* b = it->object->GetComponentInParent<Button>();
    return b && b->enabled() ? b : nullptr;
  }
  return nullptr;
}

Button* UISystem::ButtonAt(Vector2 screenPoint) const {
  return HitTest(UILayout::Build(world_, ScreenMetrics::Current()), screenPoint);
}

void UISystem::HandlePointer(const PointerEvent& event) {
  // Moves change nothing, since only the places of press and release matter.
  if (event.type == PointerEvent::Type::Move) return;
  Vector2 screen = ScreenMetrics::Current().VirtualToScreen(event.position);
  // A pointer that never came up (a lost event) lets go of its old button first.
  auto held = held_.find(event.pointerId);
  if (held != held_.end()) {
    Button* b = held->second;
    // Removed before PointerUp, so that code it runs finds this pointer free.
    held_.erase(held);
    // Only a release over the button that was pressed counts as a click; sliding off first ends
    // the press without one. The test uses the layout at the time of release.
    bool over = event.type == PointerEvent::Type::Up && ButtonAt(screen) == b;
    b->PointerUp(event.pointerId, over);
    if (over) Input::State().NotifyClicked(RecordedName(*b));
    return;
  }
  // A release with no held button ends here, for instance after ReleaseLockedButtons took the
  // button away.
  if (event.type != PointerEvent::Type::Down) return;
  Button* b = ButtonAt(screen);
  if (!b || !b->IsInteractable()) return;
  held_[event.pointerId] = b;
  b->PointerDown(event.pointerId);
}

std::vector<std::string> UISystem::ClickableButtonNames(const World& world) {
  std::vector<std::string> names;
  for (const Button* b : world.FindObjectsOfType<Button>()) {
    const std::string& name = b->gameObject()->name;
    // ClickByName looks buttons up with Find, so when objects share a name only the one Find
    // returns is listed.
    if (b->IsInteractable() && world.Find(name) == b->gameObject()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // Unique removes only neighbouring repeats and so depends on the sort above.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// No layout is consulted, so a button that is covered or off the screen can still be clicked this
// way.
bool UISystem::ClickByName(const std::string& objectName) {
  GameObject* object = world_.Find(objectName);
  Button* b = object ? object->GetComponent<Button>() : nullptr;
  if (!b || !b->IsInteractable()) {
    // Insert succeeds only the first time, which limits the warning to one per name.
    if (warnedClicks_.insert(objectName).second)
      std::cerr << "leapling: click '" << objectName << "': no active interactable button of that name\n";
    return false;
  }
  // Press and release happen in one call, so the script pointer never enters `held_`.
  b->PointerDown(kScriptPointer);
  b->PointerUp(kScriptPointer, true);
  Input::State().NotifyClicked(objectName);
  return true;
}

// Has to run before the button is destroyed; one button may be held by several pointers, so the
// whole map is searched.
void UISystem::Forget(Button* button) {
  for (auto it = held_.begin(); it != held_.end();) it = it->second == button ? held_.erase(it) : std::next(it);
  focus_.Forget(button);
}

// The short name is used only if looking it up leads back to this object; otherwise the path tells
// it apart from its namesakes.
std::string UISystem::RecordedName(const Button& button) const {
  GameObject* object = button.gameObject();
  return world_.Find(object->name) == object ? object->name : object->Path();
}

namespace {
// A button tints only the graphics on its own object, not those on its children.
Color TintOf(const UINode& node) {
  const Button* b = node.object->GetComponent<Button>();
  return b && b->enabled() ? b->CurrentTint() : Color{};
}

// The node's rectangle lies on the screen unturned and holds all of it.
bool HoldsTheScreen(const UINode& node, const ScreenMetrics& metrics) {
  const Affine2& m = node.localToScreen;
  if (m.b != 0.f || m.c != 0.f) return false;
  // The y flip can put the mapped min below the max, so the corners are ordered with min and max
  // before comparing.
  Vector2 a = m.Apply(node.rect.min), b = m.Apply(node.rect.max);
  return std::min(a.x, b.x) <= 0.f && std::min(a.y, b.y) <= 0.f && std::max(a.x, b.x) >= metrics.screenSize.x &&
         std::max(a.y, b.y) >= metrics.screenSize.y;
}
}  // namespace

// Searches from the front, so the index found is the last node that hides the rest; nodes before
// it need no drawing.
std::optional<size_t> UISystem::LastCover(const std::vector<UINode>& nodes, const ScreenMetrics& metrics) {
  for (size_t i = nodes.size(); i-- > 0;) {
    if (!HoldsTheScreen(nodes[i], metrics)) continue;
    Color tint = TintOf(nodes[i]);
    for (const Graphic* g : nodes[i].object->GetComponents<Graphic>())
      if (g->enabled() && g->PaintsOpaquely(nodes[i], tint)) return i;
  }
  return std::nullopt;
}

bool UISystem::CoversScreen(const World& world, const ScreenMetrics& metrics) {
  return LastCover(UILayout::Build(world, metrics), metrics).has_value();
}

void UISystem::Draw(World& world, Painter& painter, const ScreenMetrics& metrics) {
  std::vector<UINode> nodes = UILayout::Build(world, metrics);
  // With no cover, drawing starts at the first node.
  size_t first = LastCover(nodes, metrics).value_or(0);
  for (size_t i = first; i < nodes.size(); ++i) {
    const UINode& node = nodes[i];
    Color tint = TintOf(node);
    for (Graphic* g : node.object->GetComponents<Graphic>())
      if (g->enabled()) g->Draw(painter, node, tint);
  }
  const UISystem* ui = world.FindSystem<UISystem>();
  // The focus is given all the nodes, including hidden ones, because it does its own hit test for
  // what is covered.
  const Button* ringed = ui ? ui->focus_.Shown(nodes, metrics.screenSize) : nullptr;
  // A second pass puts the ring above every graphic, even those drawn after its button.
  for (size_t i = first; i < nodes.size(); ++i)
    if (ringed && nodes[i].object == ringed->gameObject()) UIFocus::DrawRing(painter, nodes[i]);
}

}  // namespace lp
