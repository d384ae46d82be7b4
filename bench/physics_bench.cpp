// One fixed step of the physics layer against Box2D's own b2World::Step on the same
// bodies: 500 dynamic boxes resting on static ground, 300 static triggers and 50
// kinematic triggers moving to and fro through them. In the second case the 50 movers
// are moved by code instead, as game objects are, and each casts two rays and tests one
// circle overlap every step; Box2D alone moves its bodies with SetTransform and asks the
// same questions of its own world. Ends with "ratio overhead: X.XXX" and "ratio
// overhead-with-queries: X.XXX", ours divided by Box2D's, from side-by-side runs: blocks
// of steps of the two worlds in turn, so that the load of a shared machine weighs on
// both alike. A last case steps among piles of 1,000 to 5,000 overlapping killer triggers
// (BM_KillerPile).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Physics2D.h"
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
constexpr float kRayLength = 1.f;
constexpr float kProbeRadius = 0.4f;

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

// What each mover asks in the case with queries: a ray ahead, a ray down, a circle.
struct Probe {
  lp::Vector2 ahead, down, centre;
};
Probe ProbeAt(lp::Vector2 position, float velocityX) {
  return {{velocityX > 0.f ? 1.f : -1.f, 0.f}, {0.f, -1.f}, position};
}

class OurScene {
 public:
  // Objects are filled in before they enter the world, as the scene loader does.
  explicit OurScene(bool queries) : queries_(queries) {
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
    int leg = steps_ / kStepsPerLeg;
    if (queries_) {
      MoveAndAsk(leg);
    } else if (steps_ % kStepsPerLeg == 0) {
      for (int i = 0; i < kMovers; ++i) movers_[i]->SetVelocity({MoverVelocity(i, leg), 0.f});
    }
    physics_.FixedStep(kDt);
    ++steps_;
  }

  long callbacks() const {
    long total = 0;
    for (const CallbackCounter* c : counters_) total += c->count;
    return total;
  }
  long hits() const { return hits_; }

 private:
  void MoveAndAsk(int leg) {
    for (int i = 0; i < kMovers; ++i) {
      lp::Transform* t = movers_[i]->transform();
      float v = MoverVelocity(i, leg);
      t->SetPosition(t->position() + lp::Vector3{v * kDt, 0.f, 0.f});
      Probe probe = ProbeAt(t->position().xy(), v);
      hits_ += static_cast<bool>(lp::Physics2D::Raycast(probe.centre, probe.ahead, kRayLength));
      hits_ += static_cast<bool>(lp::Physics2D::Raycast(probe.centre, probe.down, kRayLength));
      hits_ += lp::Physics2D::OverlapCircle(probe.centre, kProbeRadius) != nullptr;
    }
  }

  bool queries_;
  long hits_ = 0;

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
  explicit Box2DScene(bool queries) : queries_(queries), world_({0.f, -9.81f}) {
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
    int leg = steps_ / kStepsPerLeg;
    if (queries_) {
      MoveAndAsk(leg);
    } else if (steps_ % kStepsPerLeg == 0) {
      for (int i = 0; i < kMovers; ++i) movers_[i]->SetLinearVelocity({MoverVelocity(i, leg), 0.f});
    }
    world_.Step(kDt, 8, 3);
    ++steps_;
  }

  long hits() const { return hits_; }

 private:
  class NearestSolid : public b2RayCastCallback {
   public:
    bool hit = false;
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
      if (fixture->IsSensor()) return -1.f;
      hit = true;
      return fraction;
    }
  };
  // A ray that starts inside a solid hits it, as ours does.
  class SolidAtPoint : public b2QueryCallback {
   public:
    explicit SolidAtPoint(b2Vec2 point) : point_(point) {}
    bool found = false;
    bool ReportFixture(b2Fixture* fixture) override {
      found = !fixture->IsSensor() && fixture->TestPoint(point_);
      return !found;
    }

   private:
    b2Vec2 point_;
  };
  // Against the boxes as drawn, without the contact skin, as ours tests.
  class OverlappingSolid : public b2QueryCallback {
   public:
    explicit OverlappingSolid(const b2CircleShape& circle) : circle_(circle) {}
    bool found = false;
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->IsSensor()) return true;
      b2Transform identity;
      identity.SetIdentity();
      b2PolygonShape exact = *static_cast<const b2PolygonShape*>(fixture->GetShape());
      exact.m_radius = 0.f;
      found = b2TestOverlap(&circle_, 0, &exact, 0, identity, fixture->GetBody()->GetTransform());
      return !found;
    }

   private:
    const b2CircleShape& circle_;
  };

  bool Cast(b2Vec2 from, lp::Vector2 direction) {
    SolidAtPoint inside(from);
    b2AABB point{from, from};
    world_.QueryAABB(&inside, point);
    if (inside.found) return true;
    NearestSolid nearest;
    world_.RayCast(&nearest, from, from + kRayLength * b2Vec2{direction.x, direction.y});
    return nearest.hit;
  }

  bool Overlaps(b2Vec2 centre) {
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = kProbeRadius;
    OverlappingSolid search(circle);
    b2AABB box;
    box.lowerBound = centre - b2Vec2{kProbeRadius, kProbeRadius};
    box.upperBound = centre + b2Vec2{kProbeRadius, kProbeRadius};
    world_.QueryAABB(&search, box);
    return search.found;
  }

  void MoveAndAsk(int leg) {
    for (int i = 0; i < kMovers; ++i) {
      float v = MoverVelocity(i, leg);
      b2Vec2 at = movers_[i]->GetPosition() + b2Vec2{v * kDt, 0.f};
      movers_[i]->SetTransform(at, 0.f);
      // A sleeping body's contacts are not updated: moved by hand, it must be woken.
      movers_[i]->SetAwake(true);
      Probe probe = ProbeAt({at.x, at.y}, v);
      hits_ += Cast(at, probe.ahead);
      hits_ += Cast(at, probe.down);
      hits_ += Overlaps(at);
    }
  }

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

  bool queries_;
  long hits_ = 0;
  b2World world_;
  std::vector<b2Body*> movers_;
  int steps_ = 0;
};

void BM_OurFixedStep(benchmark::State& state) {
  auto scene = std::make_unique<OurScene>(state.range(0) != 0);
  long before = scene->callbacks();
  for (auto _ : state) scene->Step();
  state.counters["callbacks/step"] =
      benchmark::Counter(static_cast<double>(scene->callbacks() - before) / static_cast<double>(state.iterations()));
}

void BM_Box2DStepAlone(benchmark::State& state) {
  auto scene = std::make_unique<Box2DScene>(state.range(0) != 0);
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
  bool queries = state.range(0) != 0;
  auto ours = std::make_unique<OurScene>(queries);
  auto box2d = std::make_unique<Box2DScene>(queries);
  double oursSeconds = 0, box2dSeconds = 0;
  long oursHits = ours->hits(), box2dHits = box2d->hits();
  for (auto _ : state) {
    oursSeconds += SecondsFor(*ours, kStepsPerBlock);
    box2dSeconds += SecondsFor(*box2d, kStepsPerBlock);
  }
  // Both worlds answer the same questions the same way, or the comparison means nothing.
  if (ours->hits() - oursHits != box2d->hits() - box2dHits) state.SkipWithError("the two worlds' queries disagree");
  double steps = static_cast<double>(state.iterations()) * kStepsPerBlock;
  state.counters["ours_us"] = benchmark::Counter(oursSeconds / steps * 1e6);
  state.counters["box2d_us"] = benchmark::Counter(box2dSeconds / steps * 1e6);
  state.counters["hits/step"] = benchmark::Counter(static_cast<double>(ours->hits() - oursHits) / steps);
  state.counters["ratio"] = benchmark::Counter(oursSeconds / box2dSeconds);
}

// Prints as usual and keeps each side-by-side ratio (the median of the repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that the ratio lines of a saved run start their lines.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
  double withoutQueries = 0, withQueries = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_name.function_name == "BM_SideBySide" && run.counters.count("ratio") &&
          (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        (run.run_name.args == "1" ? withQueries : withoutQueries) = run.counters.at("ratio").value;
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
BENCHMARK(BM_Box2DStepAlone)->ArgName("queries")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_OurFixedStep)->ArgName("queries")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SideBySide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Before any world is made, as the program loads its settings, so that no world
  // starts by refiltering every collider.
  lp::PhysicsSettings::Current().Reset();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.withoutQueries > 0) std::printf("ratio overhead: %.3f\n", reporter.withoutQueries);
  if (reporter.withQueries > 0) std::printf("ratio overhead-with-queries: %.3f\n", reporter.withQueries);
  return 0;
}
