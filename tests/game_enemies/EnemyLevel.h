#pragma once
// What the enemy tests share: finding an enemy of a test's map.
#include <string>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"

namespace leapling::testing {

// The enemy placed under `name`: the Monster on its enemy object.
Monster& EnemyNamed(const LevelWorld& level, const std::string& name);

}  // namespace leapling::testing
