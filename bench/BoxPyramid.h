#pragma once
// The yardstick the benchmarks measure frames against: a pyramid of 820 boxes (40 rows)
// resting on the ground, stepped by Box2D alone at 60 Hz. Sleeping is off, so that
// every step does the same work, on any machine.
#include <box2d/box2d.h>

#include <algorithm>

namespace bench {

class BoxPyramid {
 public:
  static constexpr int kRows = 40;  // 40 + 39 + ... + 1 = 820 boxes

  BoxPyramid() : world_({0.f, -10.f}) {
    world_.SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    b2EdgeShape edge;
    edge.SetTwoSided({-40.f, 0.f}, {40.f, 0.f});
    ground->CreateFixture(&edge, 0.f);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2Vec2 rowStart(-7.f, 0.75f);
    for (int row = 0; row < kRows; ++row) {
      b2Vec2 at = rowStart;
      for (int i = row; i < kRows; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        world_.CreateBody(&def)->CreateFixture(&box, 5.f);
        at += b2Vec2(1.125f, 0.f);
      }
      rowStart += b2Vec2(0.5625f, 1.25f);
    }
    // Measured once it has settled: until then its steps grow cheaper as it comes to rest.
    for (int i = 0; i < kMaxSettlingSteps && FastestSpeed() > kSettledSpeed; ++i) Step();
  }

  void Step() { world_.Step(1.f / 60.f, 8, 3); }

 private:
  static constexpr int kMaxSettlingSteps = 3000;
  static constexpr float kSettledSpeed = 0.002f;  // units per second

  float FastestSpeed() {
    float fastest = 0.f;
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) fastest = std::max(fastest, b->GetLinearVelocity().Length());
    return fastest;
  }

  b2World world_;
};

}  // namespace bench
