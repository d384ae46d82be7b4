#pragma once
// The heart at the end of the final level's closing walk: the hero reaching his stop
// marker plays it (bool "isPlay" of its own animation controller).
#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class LevelManager;

class Heart : public lp::Component {
  LP_COMPONENT(Heart)

 public:
  lp::Animator* anim = nullptr;         // its own, taken on creation
  LevelManager* levelMan = nullptr;     // per-object setting

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Play();
};

}  // namespace leapling
