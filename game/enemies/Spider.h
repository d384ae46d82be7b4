#pragma once
// A spider on a thread: it climbs slowly (2 units/s) to its top marker, Position1, and
// drops fast (5 units/s) to its bottom one, Position2, over and over; its own MoveSpeed
// is replaced before its first frame. Its thread (`rope`, scaled in y to its length) is
// drawn from the spider up to 3.6 units above the top marker, and resized every frame,
// also while the game is paused and before the spider has appeared; a dying spider's
// thread is switched off.
#include "game/enemies/LoopingMonster.h"

namespace leapling {

class Spider : public LoopingMonster {
  LP_COMPONENT(Spider)

 public:
  static constexpr float kClimbSpeed = 2;        // units/s
  static constexpr float kDropSpeed = 5;         // units/s
  static constexpr float kThreadAboveTop = 3.6f;  // units the thread reaches above Position1

  float rope_length = 0;
  lp::GameObject* rope = nullptr;  // per-object setting: the thread

  void Reflect(lp::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 protected:
  void ReachedPosition1() override;
  void ReachedPosition2() override;

 private:
  void SizeThread();
};

}  // namespace leapling
