#pragma once
// A level played inside a tool's process (ToolProcess), frame by frame as the headless
// program plays it: frames of 1/60 s, the random source seeded, script events fed after
// BeginFrame and before the step. So an input script found here wins in the program too.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace leapling {
class LevelManager;
class PlayerController;
}  // namespace leapling

namespace leapling::tools {

class LevelSession {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  // `level` is an installed level's scene name ("7") or the path of a map, played in the
  // level shell as `--map` plays it. Throws lp::LoadError.
  explicit LevelSession(const std::string& level, uint64_t seed = 1);
  ~LevelSession();

  // One frame with these events (presses, releases and clicks) fed before it.
  void Frame(const std::vector<lp::InputEvent>& events = {});
  // Frames stepped so far.
  uint64_t frame() const;

  lp::World& world() const { return *world_; }
  LevelManager& level() const { return *level_; }
  PlayerController& hero() const { return *hero_; }
  // Whether the on-screen button of that scene object would take a click now.
  bool CanClick(const std::string& objectName) const;

  // The scene that `level` names: itself when it is an installed scene, else "map", added
  // for the map at that path.
  static std::string SceneFor(const std::string& level);

 private:
  std::unique_ptr<lp::World> world_;
  LevelManager* level_ = nullptr;
  PlayerController* hero_ = nullptr;
};

}  // namespace leapling::tools
