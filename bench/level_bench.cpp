// Cost of one frame of level 1 during a scripted run from its start to its last stretch:
// the game logic, physics and animation (one World::Step), and the same with the frame
// drawn to the off-screen surface. The run replays tests/scenarios/level1_play.txt,
// whose frame 0 is the first frame of play; the ready screen is skipped, and the level
// restarts (outside the timing) whenever the run is over. Also the cost of building the
// level from its files.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/app/Engine.h"
#include "platform/app/GameEntry.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/SceneCatalog.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Display.h"

namespace {

using leapling::LevelManager;

constexpr float kFrame = 1.f / 60.f;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
  lp::RegisterEngineComponents();
  // The game's own classes, map loader and report sections, as the program has them.
  lp::RegisterGame();
  std::string error;
  if (!lp::LoadEngineSettings(&error)) throw std::runtime_error(error);
  lp::SceneCatalog::SetEntries({{"1", "LevelShell.json", "levels/1.tmj"}});
}

// One playing of level 1 with its script.
class LevelRun {
 public:
  LevelRun() : script_(lp::InputScript::Load(std::string(LEAPLING_SOURCE_DIR) + "/tests/scenarios/level1_play.txt")) {
    lp::Input::State().ReleaseAll();
    world_ = std::make_unique<lp::World>();
    world_->MakeCurrent();
    lp::SceneCatalog::Install(*world_);
    world_->LoadSceneNow("1");
    world_->Step(kFrame);
    level_ = world_->FindObjectOfType<LevelManager>();
    level_->GameResumes();
    // A new player gets the first level's tutorial first; the run closes it at once.
    if (level_->gameState != LevelManager::GameStates::InGame) level_->GameResumesAfterTutorial();
  }

  bool over() const {
    return frame_ >= kFrames || level_->gameState != LevelManager::GameStates::InGame;
  }

  void Step() {
    lp::InputState& input = lp::Input::State();
    input.BeginFrame();
    for (; next_ < script_.events().size() && script_.events()[next_].frame == frame_; ++next_) {
      const lp::InputEvent& e = script_.events()[next_].event;
      e.type == lp::InputEvent::Type::Press ? input.Press(e.action) : input.Release(e.action);
    }
    world_->Step(kFrame);
    ++frame_;
  }

  lp::World& world() { return *world_; }

 private:
  static constexpr uint64_t kFrames = 2200;  // about 37 s: the whole run
  lp::InputScript script_;
  std::unique_ptr<lp::World> world_;
  LevelManager* level_ = nullptr;
  uint64_t frame_ = 0;
  size_t next_ = 0;
};

void RunFrames(benchmark::State& state, bool draw) {
  SetUpOnce();
  if (draw) {
    std::string error;
    if (!lp::Display::Instance().Open({.headless = true}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  auto run = std::make_unique<LevelRun>();
  if (run->over()) {
    state.SkipWithError("level 1 is not in play after resuming");
    return;
  }
  for (auto _ : state) {
    if (run->over()) {
      state.PauseTiming();
      run = std::make_unique<LevelRun>();
      state.ResumeTiming();
    }
    run->Step();
    if (draw) lp::Display::Instance().DrawFrame(run->world());
  }
  if (draw) lp::Display::Instance().Close();
}

// Building level 1 from its files: the shell, the map's tiles, merged colliders and
// objects, as detached trees (the part of a scene load that the map loader adds to).
void BM_Level1Build(benchmark::State& state) {
  SetUpOnce();
  for (auto _ : state) benchmark::DoNotOptimize(lp::SceneCatalog::Build("1"));
}
BENCHMARK(BM_Level1Build)->Unit(benchmark::kMillisecond);

void BM_Level1FrameLogicPhysicsAnimation(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Level1FrameLogicPhysicsAnimation)->Unit(benchmark::kMicrosecond);

void BM_Level1FrameWithDrawing(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_Level1FrameWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
