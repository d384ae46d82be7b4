#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace lp {

void Component::Reflect(FieldVisitor&) {}

Transform* Component::transform() const { return gameObject_->transform(); }

World* Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledHooked_) {
    enabledHooked_ = true;
    OnEnable();
  } else if (!enabled && enabledHooked_) {
    enabledHooked_ = false;
    OnDisable();
  }
}

}  // namespace lp
