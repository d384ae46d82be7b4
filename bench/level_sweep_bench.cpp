// The level controller's freezing sweeps: a pause and the resume after it, each finding
// every active enemy and world object of the scene afresh and calling Freeze / Unfreeze.
// They run only at state changes, so this measures the hitch of one pause with a level's
// worth of objects (and with many more) in the scene.
#include <benchmark/benchmark.h>

#include "game/enemies/Monster.h"
#include "game/level/LevelManager.h"
#include "game/world/MovableWorldObject.h"
#include "platform/core/World.h"
#include "support/LevelWorld.h"

namespace {

using leapling::LevelManager;

// An enemy reduced to its freezing: no parts of its own to find and no frame.
class BenchMonster : public leapling::Monster {
  LP_COMPONENT(BenchMonster)
 public:
  void Initialization() override {}
  void Update() override {}
  void Freeze() override { frozen = true; }
  void Unfreeze() override { frozen = false; }
};

class BenchObject : public leapling::MovableWorldObject {
  LP_COMPONENT(BenchObject)
 public:
  bool frozen = false;
  void Freeze() override { frozen = true; }
  void Unfreeze() override { frozen = false; }
};

// A level in play with `count` enemies (body and enemy object), `count` world objects
// and as many plain scenery objects.
struct SweptLevel {
  leapling::testing::LevelWorld play{leapling::testing::LevelSettings().InPlay()};
  LevelManager* level = &play.level();

  explicit SweptLevel(int count) {
    lp::World& world = play.world();
    for (int i = 0; i < count; ++i) {
      lp::GameObject* body = world.CreateObject("EnemyBody");
      world.CreateObject("Enemy", body)->AddComponent<BenchMonster>();
      world.CreateObject("Block")->AddComponent<BenchObject>();
      world.CreateObject("Scenery");
    }
  }
};

void BM_PauseAndResumeSweeps(benchmark::State& state) {
  SweptLevel scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.level->FreezeAllObjectsPause();
    scene.level->UnfreezeAllObjectsPause();
    benchmark::DoNotOptimize(scene.level->monsters.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PauseAndResumeSweeps)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
