// The animation update of a crowd of animators: each frame every animator runs its
// state machine, moves its play head, writes a stepped sprite track and a blended
// position track on a child, and fires an event once per pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/anim/AnimationComponents.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "tests/anim/StandInComponents.h"

namespace {

using animtest::SpriteRenderer;

class StepCounter : public lp::Component {
  LP_COMPONENT(StepCounter)
 public:
  int steps = 0;
  void Note(const std::string&) { ++steps; }
  void Hide() {}
};

constexpr float kFrame = 1.f / 60.f;

// A world of `count` walkers built from the sample hero controller, already running.
struct Crowd {
  lp::World world;
  std::vector<lp::Animator*> animators;

  explicit Crowd(int count) {
    lp::RegisterAnimationComponents();
    auto& registry = lp::ComponentRegistry::Instance();
    registry.Register<SpriteRenderer>();
    registry.Register<StepCounter>().Method("Note", &StepCounter::Note).Method("Hide", &StepCounter::Hide);
    lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
    world.MakeCurrent();
    for (int i = 0; i < count; ++i) {
      auto root = std::make_unique<lp::GameObject>("Walker" + std::to_string(i));
      root->AddComponent<SpriteRenderer>();
      root->AddComponent<StepCounter>();
      auto* animator = root->AddComponent<lp::Animator>();
      animator->SetController("samples/Hero");
      root->AddChild(std::make_unique<lp::GameObject>("Body"));
      root->AddChild(std::make_unique<lp::GameObject>("Dust"))->SetActive(false);
      world.Adopt(std::move(root));
      animator->SetBool("isWalking", true);
      // Spread the walkers over the cycle so that events fall on different frames.
      animator->SetFloat("walkSpeed", 0.5f + static_cast<float>(i % 7) * 0.25f);
      animators.push_back(animator);
    }
    world.Step(kFrame);
  }
  lp::AnimationSystem& system() { return world.System<lp::AnimationSystem>(); }
};

// Every animator keeps walking: sampling, writing and events only.
void BM_AnimatorsWalking(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  lp::AnimationSystem& system = crowd.system();
  for (auto _ : state) system.AfterUpdate(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsWalking)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Every animator changes state every 30 frames (walk, idle, jump, land...), so tracks
// are bound again on each change.
void BM_AnimatorsChangingState(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  lp::AnimationSystem& system = crowd.system();
  int frame = 0;
  for (auto _ : state) {
    int phase = (frame++ / 30) % 4;
    for (lp::Animator* a : crowd.animators) {
      a->SetBool("isWalking", phase == 0);
      a->SetBool("isJumping", phase == 2);
    }
    system.AfterUpdate(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsChangingState)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A whole frame of a world holding only the walkers: what the frame loop adds.
void BM_WorldFrameWithWalkers(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldFrameWithWalkers)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
