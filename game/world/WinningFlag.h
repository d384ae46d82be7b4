#pragma once
// The level's goal flag. Once the hero is right of the `fixCameraPos` marker the camera
// stops following him, for good; once he is at or right of the flag, the level is told
// once (LevelManager.ReachedWinningFlag). Both are checked every frame, frozen or not.
// The flag's own animation (its cloth waving) stops while the level is frozen.
#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class LevelManager;
class PlayerController;

class WinningFlag : public lp::Component {
  LP_COMPONENT(WinningFlag)

 public:
  LevelManager* levelManager = nullptr;  // found on creation
  PlayerController* player = nullptr;    // found on creation
  lp::Animator* anim = nullptr;          // its own (on the cloth), taken on creation
  bool reached = false;
  bool frozen = false;
  lp::GameObject* fixCameraPos = nullptr;  // marker where the camera stops (level data)
  lp::Transform* playerTransform = nullptr;

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void Freeze();
  void Unfreeze();
};

}  // namespace leapling
