// A frame of a level full of the walking kinds, against a step of Box2D's 820-box pyramid
// measured in the same run, so that the figure compares across machines: 100 walking
// enemies (the five kinds, five to a pen between walls), 100 coins and 50 blocks (bricks
// and coin boxes over the pens), all awake, the hero standing in a pen of his own. A frame
// is the logic, physics and animation of one World::Step of 1/60 s. Ends with
// "ratio walkers-frame/pyramid-step: X.XXX", from blocks of frames and pyramid steps in
// turn, so that the load of a shared machine weighs on both alike.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/enemies/Monster.h"
#include "support/LevelWorld.h"

namespace {

using leapling::Monster;
using leapling::testing::LevelMap;
using leapling::testing::LevelSettings;
using leapling::testing::LevelWorld;

constexpr int kPens = 20, kPenWidth = 10, kHeroPen = 6;
constexpr const char* kKinds[] = {"Dinosaur", "Penguin", "Rabbit", "Shroom", "Spiky"};

// Rows from the top: blocks on row 6 (3 tiles over the floor), coins on row 8, the walkers
// and the pens' walls on row 10, the floor on row 11.
LevelMap WalkersMap() {
  int width = kHeroPen + kPens * kPenWidth + 1;
  std::vector<std::string> rows(12, std::string(width, '.'));
  rows[11] = std::string(width, '#');
  rows[10][2] = 'H';
  for (int pen = 0; pen <= kPens; ++pen) rows[10][kHeroPen + pen * kPenWidth] = '#';
  for (int pen = 0; pen < kPens; ++pen) {
    int left = kHeroPen + pen * kPenWidth;
    for (int i = 0; i < 5; ++i) {
      rows[10][left + 1 + 2 * i] = static_cast<char>('a' + i);  // a walker of each kind
      rows[8][left + 2 + 2 * i - (i == 4)] = 'o';
    }
    rows[6][left + 2] = 'B';
    rows[6][left + 5] = pen % 2 ? 'B' : 'R';
    if (pen % 2 == 0) rows[6][left + 8] = 'R';
  }
  LevelMap map(rows);
  for (int i = 0; i < 5; ++i) map.Place(static_cast<char>('a' + i), kKinds[i]);
  map.Place('o', "CollectableCoin");
  map.Place('B', "BreakableBlock");
  map.Place('R', "RewardBox", {LevelMap::Prop("knocksLeft", "int", 1)});
  return map;
}

// The level in play with every enemy awake, wherever it is.
class WalkersLevel {
 public:
  WalkersLevel() : level_(WalkersMap(), LevelSettings().Seconds(349).InPlay()) {
    for (Monster* m : level_.world().FindObjectsOfType<Monster>()) {
      m->appeared = true;
      m->Unfreeze();
      ++walkers_;
    }
  }
  void Frames(int count) { level_.Frames(count); }
  int walkers() const { return walkers_; }
  bool InPlay() const { return level_.state() == leapling::LevelManager::GameStates::InGame; }

 private:
  LevelWorld level_;
  int walkers_ = 0;
};

// Box2D's pyramid of 40 rows (820 boxes) resting on the ground, stepped at 60 Hz with
// sleeping off, so that every step does the same work; measured once settled.
class BoxPyramid {
 public:
  BoxPyramid() : world_({0.f, -10.f}) {
    world_.SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2EdgeShape edge;
    edge.SetTwoSided({-40.f, 0.f}, {40.f, 0.f});
    world_.CreateBody(&groundDef)->CreateFixture(&edge, 0.f);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2Vec2 rowStart(-7.f, 0.75f);
    for (int row = 0; row < 40; ++row) {
      b2Vec2 at = rowStart;
      for (int i = row; i < 40; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        world_.CreateBody(&def)->CreateFixture(&box, 5.f);
        at += b2Vec2(1.125f, 0.f);
      }
      rowStart += b2Vec2(0.5625f, 1.25f);
    }
    for (int i = 0; i < 1500; ++i) Step();
  }
  void Step() { world_.Step(1.f / 60.f, 8, 3); }

 private:
  b2World world_;
};

template <class F>
double SecondsOf(F job) {
  auto start = std::chrono::steady_clock::now();
  job();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_WalkersFrame(benchmark::State& state) {
  WalkersLevel level;
  state.counters["walkers"] = level.walkers();
  for (auto _ : state) level.Frames(1);
  if (!level.InPlay()) state.SkipWithError("the level left play");
}
BENCHMARK(BM_WalkersFrame)->Unit(benchmark::kMicrosecond);

void BM_PyramidStep(benchmark::State& state) {
  BoxPyramid pyramid;
  for (auto _ : state) pyramid.Step();
}
BENCHMARK(BM_PyramidStep)->Unit(benchmark::kMicrosecond);

// Blocks of 60 frames and 10 pyramid steps in turn; the median of each per frame or step.
double WalkersFrameOverPyramidStep() {
  WalkersLevel level;
  BoxPyramid pyramid;
  std::vector<double> frames, steps;
  for (int block = 0; block < 40; ++block) {
    frames.push_back(SecondsOf([&] { level.Frames(60); }) / 60);
    steps.push_back(SecondsOf([&] {
                      for (int i = 0; i < 10; ++i) pyramid.Step();
                    }) /
                    10);
  }
  if (!level.InPlay()) return -1;
  return Median(frames) / Median(steps);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  double ratio = WalkersFrameOverPyramidStep();
  if (ratio < 0) {
    std::fprintf(stderr, "walkers_bench: the level left play during the measurement\n");
    return 1;
  }
  std::printf("ratio walkers-frame/pyramid-step: %.3f\n", ratio);
  return 0;
}
