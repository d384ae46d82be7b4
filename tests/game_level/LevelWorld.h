#pragma once
// A level as the game builds it: the real level shell with a small generated map (a flat
// floor, the hero standing on it), its own progress store and analytics log, played
// headless in 1/60 s frames.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace lp {
class Animator;
class Text;
}  // namespace lp

namespace leapling::testing {

struct LevelSettings {
  int levelNumber = 2;
  int gameSecAllowed = 300;
  // Written to the progress store before the level loads; empty: a new player.
  std::map<std::string, int> stored;

  LevelSettings& Level(int number) { levelNumber = number; return *this; }
  LevelSettings& Seconds(int seconds) { gameSecAllowed = seconds; return *this; }
  LevelSettings& Store(const std::string& key, int value) { stored[key] = value; return *this; }
};
class LevelWorld {
 public:
  static constexpr float kFrame = 1.f / 60.f;



  explicit LevelWorld(const LevelSettings& settings = LevelSettings());
  ~LevelWorld();
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  // One frame; the keys are pressed (and released at the start of the next frame) or
  // the named buttons clicked before it.
  void Frame(std::vector<lp::Key> pressed = {}, std::vector<std::string> clicked = {});
  void Frames(int count);
  // Queues a pointer going down or up at a point of the 1280x720 picture (virtual pixels,
  // origin top left); the next frame delivers it.
  void Touch(int64_t pointer, lp::Vector2 point, bool down);
  // Runs frames until `done` holds after one (at most `limit`); the frames run, or -1.
  int FramesUntil(const std::function<bool()>& done, int limit = 1200);
  // From the load to the first frame of play (the ready phase and the fade-in).
  int PlayUntilInGame();

  lp::World& world() const { return *world_; }
  LevelManager& level() const { return *level_; }
  LevelManager::GameStates state() const { return level_->gameState; }
  lp::GameObject& Object(const std::string& path) const;
  bool IsActive(const std::string& path) const;
  lp::Animator& AnimatorAt(const std::string& path) const;
  static std::string Label(const lp::Text* label);
  int SoundsPlayed(const std::string& effect) const;
  int MusicState() const;
  // The analytics events of the run, as "name:level_no".
  std::vector<std::string> AnalyticsEvents() const;
  int Stored(const std::string& key, int fallback) const;

 private:
  std::string WriteMap(const LevelSettings& settings);

  std::string root_;
  std::vector<lp::Key> held_;
  std::unique_ptr<lp::World> world_;
  LevelManager* level_ = nullptr;
};

}  // namespace leapling::testing
