#pragma once
// A spiky walker: its spines hurt a hero who lands on it, so it cannot be stomped (its
// prefab says so); a fireball, a kill box, a sliding shell or the star-invincible hero
// knocks it off. The base enemy exactly: it differs from the other kinds without code of
// their own only by its prefab's settings and its art.
#include "game/enemies/Monster.h"

namespace leapling {

class Spiky : public Monster {
  LP_COMPONENT(Spiky)
};

}  // namespace leapling
