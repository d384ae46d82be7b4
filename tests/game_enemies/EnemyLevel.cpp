#include "EnemyLevel.h"

#include <stdexcept>

namespace leapling::testing {

LevelMap FloorWith(const std::string& row) {
  if (row.size() != 40) throw std::invalid_argument("an enemy test's row has 40 cells");
  std::vector<std::string> rows(12, std::string(40, '.'));
  rows[10] = row;
  rows[11] = std::string(40, '#');
  return LevelMap(rows);
}

Monster& EnemyNamed(const LevelWorld& level, const std::string& name) {
  Monster* monster = level.Object(name + "/Enemy").GetComponent<Monster>();
  if (!monster) throw std::runtime_error("no enemy '" + name + "'");
  return *monster;
}

void PutHero(LevelWorld& level, lp::Vector3 feet, lp::Vector2 velocity) {
  level.hero().transform()->SetPosition(feet);
  level.hero().playerVelocity = velocity;
}

}  // namespace leapling::testing
