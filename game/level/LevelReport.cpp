/*
 * Turns the running level and the run's analytics events into JSON for the program's report.
 * AddSections registers one callback per section, and each builds its JSON afresh when called.
 * LevelSection and LevelEnded both look up the level controller in the world they are given and
 * have an answer ready for a scene without one.
 */
#include "game/level/LevelReport.h"

#include <variant>

#include "game/level/LevelManager.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/app/Report.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {

// A label that is not set reports as an empty string.
std::string LabelOf(const lp::Text* label) { return label ? label->text : std::string(); }

nlohmann::json ParameterValue(const lp::AnalyticsValue& value) {
  // The visit keeps the held type, so a number stays a JSON number.
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

nlohmann::json LevelReport::LevelSection(const lp::World& world) {
  const LevelManager* level = world.FindObjectOfType<LevelManager>();
  if (!level) return nullptr;
  return {
      {"number", level->levelNumber},
      {"state", LevelManager::GameStateName(level->gameState)},
      {"timeLeft", level->GameSecLeft},
      {"timeLabel", LabelOf(level->GameSecLeftText)},
      {"score", level->scoreObtainedInLevel},
      {"scoreLabel", LabelOf(level->scoreText)},
      {"coins", level->coinsObtainedThisLevel},
      {"coinsLabel", LabelOf(level->coinsObtainedText)},
      {"coinsInLevel", LevelManager::coinsThisLevel},
      {"stars", level->starsEarned},
      {"rebornTimes", level->rebornTimes},
      {"timeFrozen", level->isTimeFrozen},
      {"cameraMovable", level->cameraMovable},
  };
}

nlohmann::json LevelReport::AnalyticsSection() {
  nlohmann::json events = nlohmann::json::array();
  for (const lp::AnalyticsEvent& event : lp::Analytics::EventsThisRun()) {
    // The level number starts as null, so an event sent without it still has the key; the loop
    // below fills it in and drops other parameters.
    nlohmann::json entry = {{"event", event.name}, {AnalyticsEvents::kLevelNumberParameter, nullptr}};
    for (const auto& [name, value] : event.params)
      if (name == AnalyticsEvents::kLevelNumberParameter) entry[name] = ParameterValue(value);
    events.push_back(std::move(entry));
  }
  return events;
}

bool LevelReport::LevelEnded(const lp::World& world) {
  const LevelManager* level = world.FindObjectOfType<LevelManager>();
  if (!level) return false;
  using State = LevelManager::GameStates;
  // PausedScreen does not count as an end, since play can resume from it.
  return level->gameState == State::Dying || level->gameState == State::Winning ||
         level->gameState == State::WonScreen;
}

void LevelReport::AddSections() {
  // The world is looked up when the section is built, not at registration, so one must be current
  // by then.
  lp::Report::AddSection("level", [] { return LevelSection(*lp::World::Current()); });
  lp::Report::AddSection("analytics", [] { return AnalyticsSection(); });
}

}  // namespace leapling
