#pragma once
// A level as the program builds it, inside the test program: the real level shell with a
// map of the test's own (LevelMap; a flat floor by default), in a process set up as the
// program sets it up (GameProcess), played headless in frames of 1/60 s.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "LevelMap.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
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
  bool water = false;
  // Written to the progress store before the level loads; empty: a new player.
  std::map<std::string, int> stored;
  // Played on to the first frame of play (the ready phase and the fade-in) before the
  // test starts.
  bool inPlay = false;

  LevelSettings& Level(int number) { levelNumber = number; return *this; }
  LevelSettings& Seconds(int seconds) { gameSecAllowed = seconds; return *this; }
  LevelSettings& Water() { water = true; return *this; }
  LevelSettings& Store(const std::string& key, int value) { stored[key] = value; return *this; }
  LevelSettings& InPlay() { inPlay = true; return *this; }
};

class LevelWorld : public GameProcess {
 public:
  static constexpr float kFrame = 1.f / 60.f;
  // The view shows x from 0 to 20 and y from 0 to 11.25 until the camera moves.
  static constexpr float kCameraX = 10.f;

  explicit LevelWorld(const LevelSettings& settings = LevelSettings());
  // `map` gets the settings' level number, time and water as map properties.
  explicit LevelWorld(LevelMap map, const LevelSettings& settings = LevelSettings());
  // A shipped map file (below the source tree), with its own level settings.
  struct MapFile {
    std::string path;
  };
  explicit LevelWorld(const MapFile& map, const LevelSettings& settings = LevelSettings());
  ~LevelWorld();

  // One frame; the keys are pressed for this frame only (released before the next) and
  // the named buttons clicked.
  void Frame(std::vector<lp::Key> tapped = {}, std::vector<std::string> clicked = {});
  // One frame; the actions are pressed or released before it and stay so.
  void Frame(std::vector<lp::Action> press, std::vector<lp::Action> release = {});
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
  PlayerController& hero() const { return *hero_; }
  LevelManager::GameStates state() const { return level_->gameState; }
  lp::Vector3 heroPosition() const { return hero_->transform()->position(); }
  // Puts the hero's feet at `feet` with `velocity`, as if he had moved there.
  void PutHero(lp::Vector3 feet, lp::Vector2 velocity);
  lp::Vector3 cameraPosition() const;
  bool AnimBool(const std::string& name) const;
  // The world x of the left edge of map column `column`.
  static float ColumnX(int column) { return static_cast<float>(column); }

  // An object by name or path from the top of the scene, active or not.
  lp::GameObject& Object(const std::string& path) const;
  bool IsActive(const std::string& path) const;
  lp::Animator& AnimatorAt(const std::string& path) const;
  static std::string Label(const lp::Text* label);
  int SoundsPlayed(const std::string& effect) const;
  // Moves the hero to `x` on his height in steps of half a unit a frame, the camera and
  // its activation area following him as if he ran.
  void StepHeroTo(float x);
  int MusicState() const;
  // The analytics events of the run, as "name:level_no".
  std::vector<std::string> AnalyticsEvents() const;
  int Stored(const std::string& key, int fallback) const;

 private:
  void Load(const std::string& mapPath, const LevelSettings& settings);
  std::vector<lp::Key> tapped_;
  std::unique_ptr<lp::World> world_;
  LevelManager* level_ = nullptr;
  PlayerController* hero_ = nullptr;
};

}  // namespace leapling::testing
