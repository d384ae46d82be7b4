/*
 * Loads one level into a world of its own and steps it for a tool. The constructor clears the
 * shared input state, turns the level into a scene name, loads it and finds the level controller
 * and hero; Frame then feeds events into that input state and steps the world. Two sessions
 * stepped in turn would share held keys.
 */
#include "tools/levelkit/LevelSession.h"

#include <algorithm>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/data/SceneCatalog.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"

namespace leapling::tools {

std::string LevelSession::SceneFor(const std::string& level) {
  if (lp::SceneCatalog::Find(level)) return level;
  std::string shell = "LevelShell.json";
  // The first catalog entry with a map lends its shell file, so a map given by path is played in
  // that entry's shell.
  for (const auto& entry : lp::SceneCatalog::Entries())
    if (!entry.map.empty()) {
      shell = entry.file;
      break;
    }
  lp::SceneCatalog::AddExtraScene({"map", shell, level});
  return "map";
}

LevelSession::LevelSession(const std::string& level, uint64_t seed) {
  // The input state is the process's: keys an earlier session left held are not this one's.
  lp::Input::State() = lp::InputState{};
  // This may add the "map" entry, so it comes before Install and before the load by name.
  std::string scene = SceneFor(level);
  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  // Seeding before the load makes random draws during loading repeat too.
  world_->random().Seed(seed);
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow(scene);
  level_ = world_->FindObjectOfType<LevelManager>();
  hero_ = world_->FindObjectOfType<PlayerController>();
  if (!level_ || !hero_) throw lp::LoadError(level + ": not a level (no level controller or no hero)");
}

LevelSession::~LevelSession() = default;

void LevelSession::Frame(const std::vector<lp::InputEvent>& events) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  for (const lp::InputEvent& e : events) {
    switch (e.type) {
      case lp::InputEvent::Type::Press: input.Press(e.action); break;
      case lp::InputEvent::Type::Release: input.Release(e.action); break;
      case lp::InputEvent::Type::Click: input.QueueClick(e.objectName); break;
    }
  }
  world_->Step(kFrame);
}

uint64_t LevelSession::frame() const { return world_->clock().frameCount; }

bool LevelSession::CanClick(const std::string& objectName) const {
  auto names = lp::UISystem::ClickableButtonNames(*world_);
  return std::find(names.begin(), names.end(), objectName) != names.end();
}

}  // namespace leapling::tools
