// Frames of levels full of the enemies that hide in shells, shuttle, drop, hop, sink and
// swim: each section of a level is a pen between two walls holding one of each of the
// eleven kinds (the shuttles on their markers above it), the hero standing at the start.
// A frame is the logic, physics and animation of one World::Step of 1/60 s. Ends with
//   ratio waiting-fliers/waiting-walkers: what 38 sections waiting beyond the view add to
//     a frame (a level of 40 sections against one of 2, the first in view), for the new
//     kinds against the same levels with eleven standing dinosaurs in each section: the
//     new kinds cost no more while they wait than the walkers do (goal: at most 1.2).
//     What every waiting enemy still costs a frame is the engine's: its body in Box2D's
//     lists and its visit by the frame's passes;
//   ratio fliers-frame/pyramid-step: 10 sections all awake against a step of Box2D's
//     820-box pyramid measured in the same run (bench/BoxPyramid.h).
// The straight and the round fish have no speed here, so that a long run keeps them in
// their pens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BoxPyramid.h"
#include "SideBySide.h"
#include "game/enemies/Monster.h"
#include "game/enemies/Snail.h"
#include "support/LevelWorld.h"

namespace {

using leapling::Monster;
using leapling::Snail;
using leapling::testing::LevelMap;
using leapling::testing::LevelSettings;
using leapling::testing::LevelWorld;
using nlohmann::json;

constexpr int kSectionWidth = 24, kStart = 4;

int Marker(LevelMap& map, float x, float y) {
  return map.AddObject({{"name", ""}, {"type", ""}, {"point", true}, {"x", x * 64}, {"y", (12 - y) * 64}});
}

void Put(LevelMap& map, const std::string& kind, float x, float y, json properties = json::array()) {
  json object = {{"name", kind}, {"type", kind}, {"point", true}, {"x", x * 64}, {"y", (12 - y) * 64}};
  if (!properties.empty()) object["properties"] = std::move(properties);
  map.AddObject(std::move(object));
}

json Between(LevelMap& map, float x1, float y1, float x2, float y2) {
  return json::array({LevelMap::Prop("Position1", "object", Marker(map, x1, y1)),
                      LevelMap::Prop("Position2", "object", Marker(map, x2, y2))});
}

// One section from column `left`: walls at both ends, the ground enemies in the pen, the
// fliers and swimmers above it.
void Section(LevelMap& map, float left) {
  const float x = left + 2;
  Put(map, "Snail", x + 1.5f, 1);
  Put(map, "Jumpy", x + 12.5f, 1);
  Put(map, "LoopingMonster", x + 3, 2.5f, Between(map, x + 1, 3, x + 7, 3));
  Put(map, "Wasp", x + 9, 3, Between(map, x + 9, 3.5f, x + 9, 6.5f));
  Put(map, "Birdy", x + 12, 6, Between(map, x + 10, 6.5f, x + 16, 6.5f));
  Put(map, "BombBird", x + 6, 7.5f, Between(map, x + 3, 8, x + 9, 8));
  Put(map, "Spider", x + 18, 7.5f, Between(map, x + 18, 8, x + 18, 2));
  Put(map, "Seahorse", x + 15, 4, Between(map, x + 13, 4.5f, x + 19, 4.5f));
  json octopus = json::array({LevelMap::Prop("lowestPosition", "object", Marker(map, x + 5, 3)),
                              LevelMap::Prop("highestPosition", "object", Marker(map, x + 5, 8.5f)),
                              LevelMap::Prop("highestpositionA", "object", Marker(map, x + 5, 8.5f)),
                              LevelMap::Prop("highestpositionB", "object", Marker(map, x + 5, 7))});
  Put(map, "Octopus", x + 5, 5, octopus);
  Put(map, "Fishy", x + 8, 4, json::array({LevelMap::Prop("MoveSpeed", "float", 0)}));
  Put(map, "Ballfish", x + 16, 5, json::array({LevelMap::Prop("MoveSpeed", "float", 0)}));
}

// The walkers' section: eleven dinosaurs standing in the pen.
void WalkersSection(LevelMap& map, float left) {
  for (int i = 0; i < 11; ++i)
    Put(map, "Dinosaur", left + 2.5f + 1.5f * static_cast<float>(i), 1,
        json::array({LevelMap::Prop("MoveSpeed", "float", 0)}));
}

LevelMap FliersMap(int sections, bool walkers = false) {
  int width = kStart + sections * kSectionWidth + 1;
  std::vector<std::string> rows(12, std::string(width, '.'));
  rows[11] = std::string(width, '#');
  rows[10][2] = 'H';
  for (int s = 0; s <= sections; ++s) rows[10][kStart + s * kSectionWidth] = rows[9][kStart + s * kSectionWidth] = '#';
  LevelMap map(rows);
  for (int s = 0; s < sections; ++s) (walkers ? WalkersSection : Section)(map, static_cast<float>(kStart + s * kSectionWidth));
  return map;
}

// The level in play; with `everyone`, every enemy awake wherever it is, as the
// activation area would wake it.
class FliersLevel {
 public:
  FliersLevel(int sections, bool everyone, bool walkers = false)
      : level_(std::make_unique<LevelWorld>(FliersMap(sections, walkers), LevelSettings().Seconds(349).InPlay())) {
    // Long runs outlast any countdown: the clock stands, as the stopped-time add-on has it.
    level_->level().GameSecLeftRunning = false;
    for (Monster* m : level_->world().FindObjectsOfType<Monster>()) {
      ++enemies_;
      if (!everyone || m->appeared) continue;
      m->appeared = true;
      m->Unfreeze();
      if (auto* snail = dynamic_cast<Snail*>(m)) snail->snailState = Snail::SnailStates::walking;
    }
  }
  void Frame() { level_->Frame(); }
  int enemies() const { return enemies_; }
  bool InPlay() const { return level_->state() == leapling::LevelManager::GameStates::InGame; }

 private:
  std::unique_ptr<LevelWorld> level_;
  int enemies_ = 0;
};

void BM_Frame(benchmark::State& state, int sections, bool everyone) {
  FliersLevel level(sections, everyone);
  state.counters["enemies"] = level.enemies();
  for (auto _ : state) level.Frame();
  if (!level.InPlay()) state.SkipWithError("the level left play");
}
BENCHMARK_CAPTURE(BM_Frame, Waiting2Sections, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, Waiting40Sections, 40, false)->Unit(benchmark::kMicrosecond);
void BM_WalkersFrame(benchmark::State& state, int sections) {
  FliersLevel level(sections, false, true);
  state.counters["enemies"] = level.enemies();
  for (auto _ : state) level.Frame();
  if (!level.InPlay()) state.SkipWithError("the level left play");
}
BENCHMARK_CAPTURE(BM_WalkersFrame, Waiting2Sections, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WalkersFrame, Waiting40Sections, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, Awake10Sections, 10, true)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A run filtered to some benchmarks is someone looking at those: no ratios then.
  bool filtered = false;
  for (int i = 1; i < argc; ++i) filtered = filtered || std::string(argv[i]).starts_with("--benchmark_filter");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (filtered) return 0;
  // GameProcess allows one level at a time: each ratio's two levels are made one after
  // the other, the first measured alone against a fixed job between them.
  bench::BoxPyramid pyramid;
  bench::TimedJob step{[&] { pyramid.Step(); }, 10, {}};
  auto frameOf = [&](int sections, bool walkers) {
    FliersLevel level(sections, false, walkers);
    return bench::SideBySideRatio({[&] { level.Frame(); }, 60, {}}, step, 4.0, 9);
  };
  double walkersAdded = frameOf(40, true) - frameOf(2, true);
  double fliersAdded = frameOf(40, false) - frameOf(2, false);
  double awakeFrame = 0;
  {
    FliersLevel level(10, true);
    awakeFrame = bench::SideBySideRatio({[&] { level.Frame(); }, 60, {}}, step, 2.0);
    if (!level.InPlay()) {
      std::fprintf(stderr, "fliers_bench: the level left play during the measurement\n");
      return 1;
    }
  }
  bench::PrintRatio("waiting-fliers/waiting-walkers", fliersAdded / walkersAdded);
  bench::PrintRatio("fliers-frame/pyramid-step", awakeFrame);
  return 0;
}
