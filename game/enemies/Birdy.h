#pragma once
// A bird that flies to and fro between its two markers and turns to face its way at
// each: its enemy object (not its body) is mirrored on reaching Position1 (scale x -1)
// and set back on reaching Position2 (scale x 1). Its art faces left, so Position1
// goes on the left: it flies there first, facing left, and back facing right.
#include "game/enemies/LoopingMonster.h"

namespace leapling {

class Birdy : public LoopingMonster {
  LP_COMPONENT(Birdy)

 protected:
  void ReachedPosition1() override;
  void ReachedPosition2() override;
};

}  // namespace leapling
