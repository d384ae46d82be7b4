// One fixed step of the physics layer against Box2D's own b2World::Step on the same
// bodies: 500 dynamic boxes resting on static ground, 300 static triggers and 50
// kinematic triggers moving to and fro through them; and a step among piles of 1,000 to
// 5,000 overlapping killer triggers (BM_KillerPile). Ends with "overhead ratio: X.XX",
// ours divided by Box2D's, from the side-by-side run: blocks of steps of the two worlds
// in turn, so that the load of a shared machine weighs on both alike.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kBoxes = 500;
constexpr int kStaticTriggers = 300;
constexpr int kMovers = 50;
constexpr float kBoxSize = 0.8f;
constexpr float kMoverRadius = 0.3f;
constexpr float kMoverSpeed = 3.f;
constexpr int kStepsPerLeg = 100;
constexpr int kWarmUpSteps = 200;
constexpr float kDt = 0.02f;
constexpr int kStepsPerBlock = 20;

lp::Vector2 BoxPosition(int i) { return {i * 1.5f + 0.75f, kBoxSize * 0.5f}; }
lp::Vector2 TriggerPosition(int i) { return {i * 2.5f + 1.f, 2.5f}; }
// Half the movers sweep through the boxes, half through the static triggers.
lp::Vector2 MoverPosition(int i) { return {i * 15.f + 5.f, i % 2 ? 2.5f : 0.5f}; }
float MoverVelocity(int i, int leg) { return ((i + leg) % 2 ? 1.f : -1.f) * kMoverSpeed; }

// Counts the callbacks, so that delivering them is part of the measured step.
class CallbackCounter : public lp::Component {
  LP_COMPONENT(CallbackCounter)

 public:
  long count = 0;
  void OnTriggerEnter2D(lp::Collider2D*) override { ++count; }
  void OnTriggerStay2D(lp::Collider2D*) override { ++count; }
  void OnTriggerExit2D(lp::Collider2D*) override { ++count; }
};

std::unique_ptr<lp::GameObject> Made(const char* name, lp::Vector2 position) {
  auto object = std::make_unique<lp::GameObject>(name);
  object->transform()->SetPosition(position);
  return object;
}

class OurScene {
 public:
  // Objects are filled in before they enter the world, as the scene loader does.
  OurScene() {
    lp::PhysicsSettings::Current().Reset();
    auto ground = Made("Ground", {600.f, -0.5f});
    ground->AddComponent<lp::BoxCollider2D>()->SetSize({1400.f, 1.f});
    world_.Adopt(std::move(ground));
    for (int i = 0; i < kBoxes; ++i) {
      auto box = Made("Box", BoxPosition(i));
      box->AddComponent<lp::Rigidbody2D>();
      box->AddComponent<lp::BoxCollider2D>()->SetSize({kBoxSize, kBoxSize});
      world_.Adopt(std::move(box));
    }
    for (int i = 0; i < kStaticTriggers; ++i) {
      auto trigger = Made("Trigger", TriggerPosition(i));
      auto* box = trigger->AddComponent<lp::BoxCollider2D>();
      box->SetSize({0.5f, 0.5f});
      box->SetIsTrigger(true);
      world_.Adopt(std::move(trigger));
    }
    for (int i = 0; i < kMovers; ++i) {
      auto mover = Made("Mover", MoverPosition(i));
      auto* body = mover->AddComponent<lp::Rigidbody2D>();
      body->SetIsKinematic(true);
      auto* circle = mover->AddComponent<lp::CircleCollider2D>();
      circle->SetRadius(kMoverRadius);
      circle->SetIsTrigger(true);
      counters_.push_back(mover->AddComponent<CallbackCounter>());
      movers_.push_back(body);
      world_.Adopt(std::move(mover));
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }

  void Step() {
    if (steps_ % kStepsPerLeg == 0)
      for (int i = 0; i < kMovers; ++i) movers_[i]->SetVelocity({MoverVelocity(i, steps_ / kStepsPerLeg), 0.f});
    physics_.FixedStep(kDt);
    ++steps_;
  }

  long callbacks() const {
    long total = 0;
    for (const CallbackCounter* c : counters_) total += c->count;
    return total;
  }

 private:
  lp::World world_;
  lp::PhysicsWorld& physics_ = world_.System<lp::PhysicsWorld>();
  std::vector<lp::Rigidbody2D*> movers_;
  std::vector<CallbackCounter*> counters_;
  int steps_ = 0;
};

// The same bodies made directly in Box2D, with the settings the physics layer uses:
// fixed rotation, unit mass, sensors without density or skin.
class Box2DScene {
 public:
  Box2DScene() : world_({0.f, -9.81f}) {
    AddBox(b2_staticBody, {600.f, -0.5f}, {700.f, 0.5f}, false);
    for (int i = 0; i < kBoxes; ++i) AddBox(b2_dynamicBody, BoxPosition(i), {kBoxSize / 2, kBoxSize / 2}, false);
    for (int i = 0; i < kStaticTriggers; ++i) AddBox(b2_staticBody, TriggerPosition(i), {0.25f, 0.25f}, true);
    for (int i = 0; i < kMovers; ++i) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position = {MoverPosition(i).x, MoverPosition(i).y};
      def.fixedRotation = true;
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = kMoverRadius;
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.isSensor = true;
      fixture.density = 0.f;
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
      movers_.push_back(body);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }

  void Step() {
    if (steps_ % kStepsPerLeg == 0)
      for (int i = 0; i < kMovers; ++i) movers_[i]->SetLinearVelocity({MoverVelocity(i, steps_ / kStepsPerLeg), 0.f});
    world_.Step(kDt, 8, 3);
    ++steps_;
  }

 private:
  void AddBox(b2BodyType type, lp::Vector2 position, b2Vec2 half, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position = {position.x, position.y};
    def.fixedRotation = true;
    b2Body* body = world_.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    if (sensor) box.m_radius = 0.f;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = sensor;
    fixture.density = sensor ? 0.f : 1.f / (4.f * half.x * half.y);
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
  }

  b2World world_;
  std::vector<b2Body*> movers_;
  int steps_ = 0;
};

void BM_OurFixedStep(benchmark::State& state) {
  auto scene = std::make_unique<OurScene>();
  long before = scene->callbacks();
  for (auto _ : state) scene->Step();
  state.counters["callbacks/step"] =
      benchmark::Counter(static_cast<double>(scene->callbacks() - before) / static_cast<double>(state.iterations()));
}

void BM_Box2DStepAlone(benchmark::State& state) {
  auto scene = std::make_unique<Box2DScene>();
  for (auto _ : state) scene->Step();
}

template <class Scene>
double SecondsFor(Scene& scene, int steps) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) scene.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration is one block of steps of each world; the time is the two together.
void BM_SideBySide(benchmark::State& state) {
  auto ours = std::make_unique<OurScene>();
  auto box2d = std::make_unique<Box2DScene>();
  double oursSeconds = 0, box2dSeconds = 0;
  for (auto _ : state) {
    oursSeconds += SecondsFor(*ours, kStepsPerBlock);
    box2dSeconds += SecondsFor(*box2d, kStepsPerBlock);
  }
  double steps = static_cast<double>(state.iterations()) * kStepsPerBlock;
  state.counters["ours_us"] = benchmark::Counter(oursSeconds / steps * 1e6);
  state.counters["box2d_us"] = benchmark::Counter(box2dSeconds / steps * 1e6);
  state.counters["ratio"] = benchmark::Counter(oursSeconds / box2dSeconds);
}

// Prints as usual and keeps the side-by-side ratio (the median of the repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  double ratio = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_name.function_name == "BM_SideBySide" &&
          (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        ratio = run.counters.at("ratio").value;
    ConsoleReporter::ReportRuns(runs);
  }
};

// Hears what a killer hears: enters and exits, no stays.
class EnterCounter : public lp::Component {
  LP_COMPONENT(EnterCounter)

 public:
  long count = 0;
  void OnTriggerEnter2D(lp::Collider2D*) override { ++count; }
  void OnTriggerExit2D(lp::Collider2D*) override { ++count; }
};

// A pile of static killer triggers on one spot, as a map with one killer copied
// thousands of times makes: every two of them overlap, n(n-1)/2 pairs. A kinematic
// trigger sweeps through the pile, so some pairs begin and end at every step. Nobody
// hears stays, so a step costs the pairs that change, not the pairs that overlap.
class KillerPile {
 public:
  explicit KillerPile(int killers) {
    lp::PhysicsSettings::Current().Reset();
    for (int i = 0; i < killers; ++i) {
      auto killer = Made("Killer", {0.f, 0.5f});
      killer->AddComponent<lp::BoxCollider2D>()->SetIsTrigger(true);
      killer->AddComponent<EnterCounter>();
      world_.Adopt(std::move(killer));
    }
    auto mover = Made("Mover", {-3.f, 0.5f});
    mover_ = mover->AddComponent<lp::Rigidbody2D>();
    mover_->SetIsKinematic(true);
    mover->AddComponent<lp::CircleCollider2D>()->SetIsTrigger(true);
    counter_ = mover->AddComponent<EnterCounter>();
    world_.Adopt(std::move(mover));
    physics_.FixedStep(kDt);
  }

  // To and fro through the pile, a leg a second.
  void Step() {
    if (steps_ % 50 == 0) mover_->SetVelocity({steps_ % 100 ? -6.f : 6.f, 0.f});
    physics_.FixedStep(kDt);
    ++steps_;
  }
  int pairs() const { return physics_.triggerPairCount(); }
  long moverCallbacks() const { return counter_->count; }

 private:
  lp::World world_;
  lp::PhysicsWorld& physics_ = world_.System<lp::PhysicsWorld>();
  lp::Rigidbody2D* mover_ = nullptr;
  EnterCounter* counter_ = nullptr;
  int steps_ = 0;
};

void BM_KillerPile(benchmark::State& state) {
  KillerPile pile(static_cast<int>(state.range(0)));
  long before = pile.moverCallbacks();
  for (auto _ : state) pile.Step();
  state.counters["pairs"] = benchmark::Counter(pile.pairs());
  state.counters["mover_callbacks/step"] = benchmark::Counter(
      static_cast<double>(pile.moverCallbacks() - before) / static_cast<double>(state.iterations()));
}

}  // namespace

// Setting the largest pile up makes its 12.5 million pairs: some seconds.
BENCHMARK(BM_KillerPile)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_Box2DStepAlone)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_OurFixedStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.ratio > 0) std::printf("overhead ratio: %.2f\n", reporter.ratio);
  return 0;
}
