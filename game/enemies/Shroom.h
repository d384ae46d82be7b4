#pragma once
// A walking toadstool: a ground walker that the hero can stomp. The base enemy exactly: it
// differs from the other kinds without code of their own only by its prefab's settings and
// its art.
#include "game/enemies/Monster.h"

namespace leapling {

class Shroom : public Monster {
  LP_COMPONENT(Shroom)
};

}  // namespace leapling
