#pragma once
// Advances every active, enabled animator of a world once per frame, in creation order,
// after every Update and before every LateUpdate. Animators join it in their Awake and
// leave it when destroyed; one made during the pass is first advanced the next frame.
#include <cstddef>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace lp {

class Animator;
class World;

class AnimationSystem : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  void AfterUpdate(float dt) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Animators that have joined and not left, whether active or not.
  size_t Count() const;

 private:
  void RestoreCreationOrder();

  World& world_;
  std::vector<Animator*> animators_;  // null where one left since the last reordering
  bool reorder_ = false;
};

}  // namespace lp
