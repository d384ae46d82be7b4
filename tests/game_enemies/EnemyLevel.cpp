#include "EnemyLevel.h"

#include <stdexcept>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace leapling::testing {

Monster& EnemyNamed(const LevelWorld& level, const std::string& name) {
  Monster* monster = level.Object(name + "/Enemy").GetComponent<Monster>();
  if (!monster) throw std::runtime_error("no enemy '" + name + "'");
  return *monster;
}

void ReachWithActivationArea(LevelWorld& level, const Monster& enemy) {
  float activatorX = level.Object("Main Camera/Activator").transform()->position().x;
  float dx = enemy.body()->transform()->position().x - activatorX;
  if (dx > 0) lp::Camera::MainIn(level.world())->transform()->Translate({dx, 0, 0});
  level.FramesUntil([&] { return enemy.appeared; }, 3);
}

}  // namespace leapling::testing
