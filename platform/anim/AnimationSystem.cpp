#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <unordered_set>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace lp {

void AnimationSystem::Add(Animator& animator) {
  animator.systemSlot_ = animators_.size();
  animators_.push_back(&animator);
  reorder_ = true;
}

void AnimationSystem::Remove(Animator& animator) {
  if (animator.systemSlot_ < animators_.size() && animators_[animator.systemSlot_] == &animator)
    animators_[animator.systemSlot_] = nullptr;
  reorder_ = true;
}

size_t AnimationSystem::Count() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::RestoreCreationOrder() {
  // Awake order differs from creation order for objects that start inactive; the
  // world's component list is in creation order.
  std::unordered_set<const Component*> members(animators_.begin(), animators_.end());
  members.erase(nullptr);
  animators_.clear();
  for (Component* c : world_.allComponents())
    if (c && members.count(c)) {
      auto* animator = static_cast<Animator*>(c);
      animator->systemSlot_ = animators_.size();
      animators_.push_back(animator);
    }
  reorder_ = false;
}

void AnimationSystem::AfterUpdate(float dt) {
  if (reorder_) RestoreCreationOrder();
  // Animators that join during the pass wait for the next frame; the vector may grow.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (animator && animator->isActiveAndEnabled()) animator->Advance(dt);
  }
}

}  // namespace lp
