// What a frame of play costs, against a step of Box2D's 820-box pyramid measured in the
// same run (bench/BoxPyramid.h), so that the figures compare across machines:
//  - level1-frame/pyramid-step: the logic, physics and animation of level 1 in play (one
//    World::Step), from the program's own script (tests/scenarios/level1_run.txt) after
//    the ready screen and the tutorial;
//  - long-map-frame/level1-frame: the same on a map 20 times as long as level 1, the hero
//    near its start (each measured against the pyramid in the same run);
//  - drawn-frame/pyramid-step: a frame of level 1 in play drawn in software at 1280x720
//    with its interface, the display opened once;
//  - first-drawn-frame/pyramid-step: drawing the first frame in which level 1 shows (its
//    ready screen starts to fade), on a display opened with the level: the first time
//    the level's pictures are needed;
//  - busy-frame/pyramid-step: a map with 100 walking enemies, 50 objects that cast two
//    rays a frame, 100 coins and 50 blocks, all awake;
//  - LOOK-strips-drawn-frame/drawn-frame: a drawn frame of level 1 dressed in the
//    background of each look (its sky and strips, as levelsketch lays them), against
//    level 1 as it ships; a look's strips should cost about what the green ones do.
// The program ends with one "ratio NAME: X.XXX" line for each. Before them, the usual
// benchmark table gives the absolute times of building and playing the levels; a run
// with --benchmark_filter gives only the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BoxPyramid.h"
#include "BusyMap.h"
#include "LevelRun.h"
#include "MapVariants.h"
#include "SideBySide.h"
#include "game/enemies/Monster.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Display.h"
#include "platform/render/OverlayPasses.h"
#include "tools/levelsketch/LevelSketch.h"

namespace {

using bench::LevelRun;

constexpr uint64_t kLastFrame = 2400;  // 40 s: the whole scripted run
constexpr int kLongMapCopies = 20;
constexpr double kSecondsPerRatio = 3.0;
const char* const kLooks[] = {"green", "ice", "desert", "castle", "underground", "underwater", "volcanic"};

const std::string& ScriptPath() {
  static const std::string path = bench::SourcePath("tests/scenarios/level1_run.txt");
  return path;
}

std::string LookScene(const std::string& look) { return "look-" + look; }

bench::ScratchFolder& Scratch() {
  static bench::ScratchFolder folder;
  return folder;
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::SetUpGameOnce();
  bench::KeepDataIn(Scratch().File("data"));
  std::string level1 = bench::SourcePath("scenes/levels/1.tmj");
  std::string longMap = Scratch().File("long.tmj"), busyMap = Scratch().File("busy.tmj");
  bench::MapVariants::Write(bench::MapVariants::Repeated(level1, kLongMapCopies), longMap);
  bench::MapVariants::Write(bench::BusyMap::Make(level1), busyMap);
  lp::ComponentRegistry::Instance().Register<bench::RayProbe>();
  std::vector<lp::SceneEntry> entries = {{"1", "LevelShell.json", "levels/1.tmj"},
                                         {"long", "LevelShell.json", longMap},
                                         {"busy", "LevelShell.json", busyMap}};
  int heightTiles = nlohmann::json::parse(std::ifstream(level1))["height"].get<int>();
  for (const char* look : kLooks) {
    std::string dressed = Scratch().File(std::string(look) + ".tmj");
    nlohmann::json strips = leapling::tools::LevelSketch::Strips(look, heightTiles, dressed, LEAPLING_SOURCE_DIR);
    if (strips.empty()) throw std::runtime_error(std::string("the look '") + look + "' has no background strips");
    bench::MapVariants::Write(bench::MapVariants::Restriped(level1, strips), dressed);
    entries.push_back({LookScene(look), "LevelShell.json", dressed});
  }
  lp::SceneCatalog::SetEntries(entries);
}

bool OpenDisplay(std::string* error) { return lp::Display::Instance().Open({.headless = true}, error); }

// Plays `scene` frame by frame, starting over (outside the timing) whenever the run
// would end within the next block; frames are drawn when `draw`.
class PlayedLevel {
 public:
  PlayedLevel(std::string scene, bool draw) : scene_(std::move(scene)), draw_(draw) {}

  bench::TimedJob Job(int framesPerBlock) {
    return {[this] { Frame(); }, framesPerBlock, [this, framesPerBlock] { EnsureFrames(framesPerBlock); }};
  }

  bool HasFrames(int frames) const { return run_ && run_->framesLeft() >= static_cast<uint64_t>(frames); }

  void EnsureFrames(int frames) {
    if (HasFrames(frames)) return;
    run_.reset();
    run_ = std::make_unique<LevelRun>(scene_, ScriptPath(), kLastFrame);
    if (!run_->PlayUntilInPlay(kLastFrame)) throw std::runtime_error("level '" + scene_ + "' never comes into play");
    if (scene_ == "busy") WakeEverything(run_->world());
  }

  // The busy map's worst case: every enemy walks, wherever it is, and the probes move.
  static void WakeEverything(lp::World& world) {
    for (leapling::Monster* enemy : world.FindObjectsOfType<leapling::Monster>()) {
      enemy->appeared = true;
      enemy->Unfreeze();
    }
    bench::RayProbe::AddTo(world);
  }

  void Frame() {
    run_->Step();
    if (draw_) lp::Display::Instance().DrawFrame(run_->world());
  }

  void Stop() { run_.reset(); }

 private:
  std::string scene_;
  bool draw_;
  std::unique_ptr<LevelRun> run_;
};

// The first frame in which level 1 shows, on a display opened with the level: the
// frames of the ready screen before it are drawn too (outside the timing), as the
// program draws them, but only the first one through which the level is seen is timed.
class FirstDrawnFrame {
 public:
  bench::TimedJob Job() {
    return {[this] { lp::Display::Instance().DrawFrame(run_->world()); }, 1, [this] { Prepare(); }};
  }

 private:
  void Prepare() {
    run_.reset();
    std::string error;
    if (!OpenDisplay(&error)) throw std::runtime_error(error);
    run_ = std::make_unique<LevelRun>("1", ScriptPath(), kLastFrame);
    for (;;) {
      run_->Step();
      if (!lp::OverlayPasses::ScreenCovered(run_->world(), lp::Display::Instance().metrics())) return;
      lp::Display::Instance().DrawFrame(run_->world());
    }
  }
  std::unique_ptr<LevelRun> run_;
};

bench::TimedJob PyramidSteps(bench::BoxPyramid& pyramid, int stepsPerBlock) {
  return {[&pyramid] { pyramid.Step(); }, stepsPerBlock, {}};
}

// A scene's frames against pyramid steps, side by side.
double FramesPerPyramidStep(const char* scene, bool draw, int frames, bench::BoxPyramid& pyramid, int steps) {
  PlayedLevel level(scene, draw);
  return bench::SideBySideRatio(level.Job(frames), PyramidSteps(pyramid, steps), kSecondsPerRatio);
}

void PrintRatios() {
  SetUpOnce();
  bench::BoxPyramid pyramid;
  double level1Frame = FramesPerPyramidStep("1", false, 200, pyramid, 2);
  double busyFrame = FramesPerPyramidStep("busy", false, 100, pyramid, 10);
  double longMapFrame = FramesPerPyramidStep("long", false, 200, pyramid, 2);
  std::string error;
  if (!OpenDisplay(&error)) throw std::runtime_error(error);
  double drawnFrame = FramesPerPyramidStep("1", true, 20, pyramid, 20);
  // Each look against level 1 measured just before it, so that a change in the machine's
  // load between the two weighs little.
  std::vector<std::pair<std::string, double>> lookFrames;
  for (const char* look : kLooks) {
    double shipped = FramesPerPyramidStep("1", true, 20, pyramid, 20);
    lookFrames.push_back({look, FramesPerPyramidStep(LookScene(look).c_str(), true, 20, pyramid, 20) / shipped});
  }
  double firstFrame = 0;
  {
    FirstDrawnFrame first;
    firstFrame = bench::SideBySideRatio(first.Job(), PyramidSteps(pyramid, 20), kSecondsPerRatio);
  }
  lp::Display::Instance().Close();

  bench::PrintRatio("level1-frame/pyramid-step", level1Frame);
  bench::PrintRatio("busy-frame/pyramid-step", busyFrame);
  // Both against the pyramid in the same run: the input the scripts feed and the store
  // the levels write are the process's own, so two levels never run at once.
  bench::PrintRatio("long-map-frame/level1-frame", longMapFrame / level1Frame);
  bench::PrintRatio("drawn-frame/pyramid-step", drawnFrame);
  bench::PrintRatio("first-drawn-frame/pyramid-step", firstFrame);
  for (const auto& [look, ratio] : lookFrames)
    bench::PrintRatio((look + "-strips-drawn-frame/drawn-frame").c_str(), ratio);
}

void BM_PyramidStep(benchmark::State& state) {
  bench::BoxPyramid pyramid;
  for (auto _ : state) pyramid.Step();
}
BENCHMARK(BM_PyramidStep)->Unit(benchmark::kMicrosecond);

// Building a level from its files: the shell, the map's tiles, merged colliders and
// objects, as detached trees (the part of a scene load that the map loader adds to).
void BM_Build(benchmark::State& state, const char* scene) {
  SetUpOnce();
  for (auto _ : state) benchmark::DoNotOptimize(lp::SceneCatalog::Build(scene));
}
BENCHMARK_CAPTURE(BM_Build, Level1, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Build, LongMap, "long")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Build, BusyMap, "busy")->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state, const char* scene, bool draw) {
  SetUpOnce();
  std::string error;
  if (draw && !OpenDisplay(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  PlayedLevel level(scene, draw);
  level.EnsureFrames(1);
  for (auto _ : state) {
    if (!level.HasFrames(1)) {
      state.PauseTiming();
      level.EnsureFrames(1);
      state.ResumeTiming();
    }
    level.Frame();
  }
  if (draw) lp::Display::Instance().Close();
}
BENCHMARK_CAPTURE(BM_Frame, Level1, "1", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, LongMap, "long", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, BusyMap, "busy", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, Level1Drawn, "1", true)->Unit(benchmark::kMicrosecond);

// A frame of level 1's ready screen, drawn: shown, fading out over the level, and the
// interface fading in; the display opened once.
void BM_ReadyScreenFrameDrawn(benchmark::State& state) {
  SetUpOnce();
  std::string error;
  if (!OpenDisplay(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::unique_ptr<LevelRun> run;
  for (auto _ : state) {
    if (!run || run->InPlay()) {
      state.PauseTiming();
      run.reset();
      run = std::make_unique<LevelRun>("1", ScriptPath(), kLastFrame);
      state.ResumeTiming();
    }
    run->Step();
    lp::Display::Instance().DrawFrame(run->world());
  }
  run.reset();
  lp::Display::Instance().Close();
}
BENCHMARK(BM_ReadyScreenFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_FirstDrawnFrame(benchmark::State& state) {
  SetUpOnce();
  FirstDrawnFrame first;
  bench::TimedJob job = first.Job();
  for (auto _ : state) {
    state.PauseTiming();
    job.prepare();
    state.ResumeTiming();
    job.unit();
  }
  lp::Display::Instance().Close();
}
BENCHMARK(BM_FirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // A run filtered to some benchmarks is someone looking at those: no ratios then.
  bool filtered = false;
  for (int i = 1; i < argc; ++i) filtered = filtered || std::string(argv[i]).starts_with("--benchmark_filter");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (!filtered) PrintRatios();
  return 0;
}
