#pragma once
// The report sections of the hero and the main camera (--report).
#include <nlohmann/json.hpp>

namespace lp {
class World;
}

namespace leapling {

class PlayerReport {
 public:
  // {"x", "y", "vx", "vy", "form" (the PlayerStates name), "dying", "invincible",
  // "blinkLeft"}; null when the scene has no hero.
  static nlohmann::json Hero(lp::World& world);
  // {"x", "y"} of the main camera; null without one.
  static nlohmann::json Camera(lp::World& world);
  // Adds both sections ("hero", "camera") for the current world.
  static void AddSections();
};

}  // namespace leapling
