#pragma once
// A wasp that flies to and fro between its two markers. The shuttle exactly
// (LoopingMonster): it differs from the other shuttling kinds only by its prefab and art.
#include "game/enemies/LoopingMonster.h"

namespace leapling {

class Wasp : public LoopingMonster {
  LP_COMPONENT(Wasp)
};

}  // namespace leapling
