/*
 * Keeps a component's enabled flag, its hook state and its skipped passes in step with the world.
 * SetEnabled runs the hooks only on an active object, and SetHooked and SetPassesSkipped notify
 * the world of changes.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lp {

void Component::Reflect(FieldVisitor&) {}

Transform* Component::transform() const { return gameObject_->transform(); }

World* Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetHooked(bool hooked) {
  enabledHooked_ = hooked;
  if (World* w = world()) w->NoteHooked(this, hooked);
}

void Component::SetPassesSkipped(uint8_t passes, bool skipped) {
  passes &= kFixedUpdatePass | kUpdatePass | kLateUpdatePass;
  uint8_t now = skipped ? skippedPasses_ | passes : skippedPasses_ & ~passes;
  if (now == skippedPasses_) return;
  // Just the bits that flip are reported: with 2 skipped, skipping 6 gives now = 6 and changed =
  // 4.
  uint8_t changed = now ^ skippedPasses_;
  skippedPasses_ = now;
  if (World* w = world(); w && enabledHooked_ && !destroyed_) w->NoteSkipped(this, changed);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledHooked_) {
    // Marked before the hook runs, so an OnEnable that disables its own component still gets its
    // OnDisable.
    SetHooked(true);
    OnEnable();
  } else if (!enabled && enabledHooked_) {
    SetHooked(false);
    OnDisable();
  }
}

}  // namespace lp
