#pragma once
// What the enemy tests share: finding an enemy of a test's map.
#include <string>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"

namespace leapling::testing {

// The enemy placed under `name`: the Monster on its enemy object.
Monster& EnemyNamed(const LevelWorld& level, const std::string& name);
// The same, as its kind.
template <class Kind>
Kind& EnemyNamed(const LevelWorld& level, const std::string& name) {
  return dynamic_cast<Kind&>(EnemyNamed(level, name));
}

// Moves the camera right until its activation area reaches `enemy`'s body, and plays
// the frames until the area has met it.
void ReachWithActivationArea(LevelWorld& level, const Monster& enemy);

}  // namespace leapling::testing
