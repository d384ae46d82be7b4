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

// A plain marker named `name` at the world point `at` of `map`; gives its id.
int PlaceMarker(LevelMap& map, const std::string& name, lp::Vector2 at);
// An enemy of a shuttling `kind` on the cell marked `letter`, named `name`, between the
// markers `name`+"_P1" at `p1` and `name`+"_P2" at `p2` (world points), with `extra`
// Tiled properties.
void PlaceShuttle(LevelMap& map, char letter, const std::string& kind, const std::string& name, lp::Vector2 p1,
                  lp::Vector2 p2, nlohmann::json extra = nlohmann::json::array());

// Moves the camera right until its activation area reaches `enemy`'s body, and plays
// the frames until the area has met it.
void ReachWithActivationArea(LevelWorld& level, const Monster& enemy);

}  // namespace leapling::testing
