// Per-frame cost of the object model: 2,000 active objects with a trivial Update, and
// a FindObjectsOfType sweep over them.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

class Ticker : public lp::Component {
  LP_COMPONENT(Ticker)
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Other : public lp::Component {
  LP_COMPONENT(Other)
};

constexpr int kObjects = 2000;

void Populate(lp::World& world) {
  for (int i = 0; i < kObjects; ++i) {
    lp::GameObject* g = world.CreateObject("obj" + std::to_string(i));
    g->AddComponent<Ticker>();
    // A second component makes the sweep skip non-matching ones, as in a real scene.
    g->AddComponent<Other>();
  }
}

void BM_FrameWith2000Updates(benchmark::State& state) {
  lp::World world;
  Populate(world);
  world.Step(1.f / 60.f);
  for (auto _ : state) world.Step(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameWith2000Updates)->Unit(benchmark::kMicrosecond);

void BM_FindObjectsOfTypeOver2000(benchmark::State& state) {
  lp::World world;
  Populate(world);
  world.Step(1.f / 60.f);
  for (auto _ : state) {
    auto found = world.FindObjectsOfType<Ticker>();
    benchmark::DoNotOptimize(found.data());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FindObjectsOfTypeOver2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
