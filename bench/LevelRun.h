#pragma once
// A level played as the program plays it, for the benchmarks: the scene loaded, an input
// script fed frame by frame from the first frame (as the program's --input does), frames
// of exactly 1/60 s. Every run is a new player's, as a headless run without saved data.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/level/LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/app/GameEntry.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/SceneCatalog.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/UserDataFolder.h"

namespace bench {

constexpr float kFrame = 1.f / 60.f;

// What every level benchmark needs once: the dummy video and audio drivers, the data in
// the source tree and the build's generated folder (as the program has them), the
// engine's and the game's classes and settings.
inline void SetUpGameOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  lp::RegisterEngineComponents();
  lp::RegisterGame();
  std::string error;
  if (!lp::LoadEngineSettings(&error)) throw std::runtime_error(error);
}

// Where the runs keep their data (store, analytics): a scratch folder, never the
// player's own. Call it before the first run.
inline void KeepDataIn(const std::string& folder) { lp::UserDataFolder::SetOverride(folder); }

inline std::string SourcePath(const std::string& relative) { return std::string(LEAPLING_SOURCE_DIR) + "/" + relative; }

class LevelRun {
 public:
  // `scene` must be in the SceneCatalog; the run is over at `lastFrame`.
  LevelRun(const std::string& scene, const std::string& scriptPath, uint64_t lastFrame)
      : script_(lp::InputScript::Load(scriptPath)), lastFrame_(lastFrame) {
    lp::Input::State().ReleaseAll();
    // An empty store of its own: the scripts close the tutorial a new player sees, and a
    // run that wins the level must not make the next one another player's.
    static int runs = 0;
    lp::KeyValueStore::Shared().Open(lp::UserDataFolder::File("run" + std::to_string(runs++) + ".store"));
    world_ = std::make_unique<lp::World>();
    world_->MakeCurrent();
    lp::SceneCatalog::Install(*world_);
    world_->LoadSceneNow(scene);
    level_ = world_->FindObjectOfType<leapling::LevelManager>();
    if (!level_) throw std::runtime_error("scene '" + scene + "' has no level controller");
  }

  // One frame: the script's input for it, then the world's step.
  void Step() {
    lp::InputState& input = lp::Input::State();
    input.BeginFrame();
    script_.Feed(frame(), input);
    world_->Step(kFrame);
  }

  bool InPlay() const { return level_->gameState == leapling::LevelManager::GameStates::InGame; }

  // Steps through the ready screen and the tutorial (the script closes it) until play
  // starts; false when it does not within `maxFrames`.
  bool PlayUntilInPlay(uint64_t maxFrames) {
    while (!InPlay() && frame() < maxFrames) Step();
    return InPlay();
  }

  uint64_t frame() const { return world_->clock().frameCount; }
  // Frames left before the run is over; 0 once the level is no longer in play.
  uint64_t framesLeft() const { return InPlay() && frame() < lastFrame_ ? lastFrame_ - frame() : 0; }
  lp::World& world() { return *world_; }

 private:
  lp::InputScriptPlayer script_;
  uint64_t lastFrame_;
  std::unique_ptr<lp::World> world_;
  leapling::LevelManager* level_ = nullptr;
};

}  // namespace bench
