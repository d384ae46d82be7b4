/*
 * Prepares maps and running levels for enemy tests. Markers and shuttling enemies go into the map
 * before a level is built from it; enemies are then looked up and activated in that level.
 */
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

int PlaceMarker(LevelMap& map, const std::string& name, lp::Vector2 at) {
  constexpr float kTilePixels = 64;
  // World y runs up from the map's bottom, object y down from its top: in a map 10 tiles high, y 3
  // becomes (10 - 3) x 64 = 448 pixels.
  return map.AddObject({{"name", name}, {"type", ""}, {"point", true}, {"x", at.x * kTilePixels},
                        {"y", (static_cast<float>(map.height()) - at.y) * kTilePixels}});
}

void PlaceShuttle(LevelMap& map, char letter, const std::string& kind, const std::string& name, lp::Vector2 p1,
                  lp::Vector2 p2, nlohmann::json extra) {
  // The markers come first because the enemy's properties refer to them by id.
  int first = PlaceMarker(map, name + "_P1", p1);
  int second = PlaceMarker(map, name + "_P2", p2);
  extra.push_back(LevelMap::Prop("Position1", "object", first));
  extra.push_back(LevelMap::Prop("Position2", "object", second));
  map.Place(letter, kind, extra, name);
}

void ReachWithActivationArea(LevelWorld& level, const Monster& enemy) {
  float activatorX = level.Object("Main Camera/Activator").transform()->position().x;
  float dx = enemy.body()->transform()->position().x - activatorX;
  // An enemy level with the activator or left of it needs no move.
  if (dx > 0) lp::Camera::MainIn(level.world())->transform()->Translate({dx, 0, 0});
  level.FramesUntil([&] { return enemy.appeared; }, 3);
}

}  // namespace leapling::testing
