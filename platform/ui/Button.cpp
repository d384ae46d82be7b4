/*
 * Turns pointer ids into press, release and click events. pointers_ holds the ids now down on the
 * button: the first to arrive fires Press and the last to go fires Release. Fire runs the data's
 * calls, then the code's listeners.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UISystem.h"

namespace lp {

void Button::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("interactable", interactable);
  v.Field("navigable", navigable);
  v.Field("defaultFocus", defaultFocus);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("onClick", onClick);
  v.Field("onPress", onPress);
  v.Field("onRelease", onRelease);
}

void Button::OnDisable() {
  // Silently: game methods are not called from a deactivation, which may be a scene teardown.
  pointers_.clear();
  if (UISystem* ui = world()->FindSystem<UISystem>()) ui->Forget(this);
}

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Climbs from the button's own object to the root; one enabled group that forbids interaction is
  // enough.
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (const CanvasGroup* group = g->GetComponent<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  return true;
}

void Button::AddListener(ButtonEvent event, std::function<void()> listener) {
  listeners_.emplace_back(event, std::move(listener));
}

Color Button::CurrentTint() const {
  // Tested first, so a held button that becomes disabled shows disabledColor.
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

void Button::PointerDown(int64_t id) {
  if (std::find(pointers_.begin(), pointers_.end(), id) != pointers_.end()) return;
  pointers_.push_back(id);
  if (pointers_.size() == 1) Fire(ButtonEvent::Press);
}

void Button::PointerUp(int64_t id, bool overButton) {
  auto it = std::find(pointers_.begin(), pointers_.end(), id);
  // An id that never went down here, or that OnDisable or Cancel dropped, fires nothing.
  if (it == pointers_.end()) return;
  pointers_.erase(it);
  // With 1 and 2 both down, lifting 1 over the button gives Click alone; lifting 2 over it then
  // gives Release and Click.
  if (pointers_.empty()) Fire(ButtonEvent::Release);
  if (overButton) Fire(ButtonEvent::Click);
}

void Button::Cancel() {
  if (pointers_.empty()) return;
  pointers_.clear();
  Fire(ButtonEvent::Release);
}

void Button::Fire(ButtonEvent event) {
  const std::vector<MethodCall>& calls =
      event == ButtonEvent::Press ? onPress : event == ButtonEvent::Release ? onRelease : onClick;
  // Copies: a call may change this button's lists or destroy objects.
  std::vector<MethodCall> pending = calls;
  for (const MethodCall& call : pending) call.Invoke();
  // Copied after the calls, so a listener added by one of them hears this event, while one added
  // by a listener waits for the next.
  auto listeners = listeners_;
  for (const auto& [which, listener] : listeners)
    if (which == event) listener();
}

}  // namespace lp
