#include "EnemyLevel.h"

#include <stdexcept>

namespace leapling::testing {

Monster& EnemyNamed(const LevelWorld& level, const std::string& name) {
  Monster* monster = level.Object(name + "/Enemy").GetComponent<Monster>();
  if (!monster) throw std::runtime_error("no enemy '" + name + "'");
  return *monster;
}

}  // namespace leapling::testing
