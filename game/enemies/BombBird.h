#pragma once
// A bird that carries a bomb. It flies and turns as Birdy does (its enemy object is
// mirrored at Position1 and set back at Position2, depth scale 1); the bomb is part of
// its picture and falls with it when it is knocked off. The stone fields are kept for
// the level data and read by nothing.
#include "game/enemies/LoopingMonster.h"

namespace leapling {

class BombBird : public LoopingMonster {
  LP_COMPONENT(BombBird)

 public:
  float nextStoneSpawnTime = 0;
  float nextStoneSpwanLeft = 0;
  bool haveStone = false;

  void Reflect(lp::FieldVisitor& v) override;

 protected:
  void ReachedPosition1() override;
  void ReachedPosition2() override;
};

}  // namespace leapling
