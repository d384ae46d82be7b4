#pragma once
// A seahorse that swims to and fro between its two markers. The shuttle exactly
// (LoopingMonster): it differs from the other shuttling kinds only by its prefab and art.
#include "game/enemies/LoopingMonster.h"

namespace leapling {

class Seahorse : public LoopingMonster {
  LP_COMPONENT(Seahorse)
};

}  // namespace leapling
