#pragma once
// What a level run leaves in the program's report, and when a level run is over.
#include <nlohmann/json.hpp>

namespace lp {
class World;
}

namespace leapling {

class LevelReport {
 public:
  // {"number", "state" (the state's name), "timeLeft", "timeLabel", "score", "scoreLabel",
  // "coins", "coinsLabel", "coinsInLevel", "stars", "rebornTimes", "timeFrozen",
  // "cameraMovable"}; null when the scene has no level controller.
  static nlohmann::json LevelSection(const lp::World& world);
  // [{"event", "level_no"}, ...]: every analytics event of the run, in order.
  static nlohmann::json AnalyticsSection();
  // The level is lost or won: its state is Dying, Winning or WonScreen.
  static bool LevelEnded(const lp::World& world);
  // Adds the "level" and "analytics" sections to the report, on the current world.
  static void AddSections();
};

}  // namespace leapling
