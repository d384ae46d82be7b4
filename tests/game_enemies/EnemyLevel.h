#pragma once
// Small levels for the enemy tests: a map drawn as text with enemies placed by letter,
// played in the real level shell.
#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"

namespace leapling::testing {

// A floor along the bottom row of a 40 x 12 map, with `row` (40 cells) standing on it:
// 'H' the hero, '#' ground, and the letters of the objects placed afterwards.
LevelMap FloorWith(const std::string& row);

// The enemy placed under `name`: the Monster on its enemy object.
Monster& EnemyNamed(const LevelWorld& level, const std::string& name);

// The hero put at `feet` with `velocity`, as if he had moved there.
void PutHero(LevelWorld& level, lp::Vector3 feet, lp::Vector2 velocity);

}  // namespace leapling::testing
