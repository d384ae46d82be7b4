#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace lp {

namespace {

constexpr float kMaxCastDistance = 1e6f;

// The solid collider of the mask holding a point, lowest id first.
class PointSearch : public b2QueryCallback {
 public:
  PointSearch(b2Vec2 point, LayerMask mask) : point_(point), mask_(mask) {}
  ColliderRecord* found = nullptr;

  bool ReportFixture(b2Fixture* fixture) override {
    ColliderRecord* record = RecordOf(fixture);
    if (PhysicsQueries::Sees(fixture, mask_) && (!found || record->id < found->id) && fixture->TestPoint(point_))
      found = record;
    return true;
  }

 private:
  b2Vec2 point_;
  LayerMask mask_;
};

// One walk down the broadphase tree along a segment finds both the solid colliders of
// the mask that hold the segment's start and the nearest one it enters: every collider
// holding the start overlaps the segment. Colliders are filtered before their shapes are
// tested, so triggers and other layers cost a box test only.
class RayWalk {
 public:
  RayWalk(const b2BroadPhase& broadPhase, b2Vec2 origin, LayerMask mask)
      : broadPhase_(broadPhase), origin_(origin), mask_(mask) {}
  ColliderRecord* inside = nullptr;  // the lowest id holding the start
  ColliderRecord* found = nullptr;   // the nearest entered; ties go to the lowest id
  b2Vec2 normal{0.f, 0.f};
  float fraction = 1.f;

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    b2Fixture* fixture = proxy->fixture;
    if (!PhysicsQueries::Sees(fixture, mask_)) return input.maxFraction;
    ColliderRecord* record = RecordOf(fixture);
    if (fixture->TestPoint(origin_)) {
      if (!inside || record->id < inside->id) inside = record;
      return input.maxFraction;
    }
    b2RayCastOutput out;
    if (!fixture->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
    if (!found || out.fraction < fraction || (out.fraction == fraction && record->id < found->id)) {
      found = record;
      normal = out.normal;
      fraction = out.fraction;
    }
    // Nothing beyond the nearest hit can be nearer; a hit at the very start must not end
    // the walk (0 would), which may still meet colliders holding the start.
    return fraction > 0.f ? fraction : input.maxFraction;
  }

 private:
  const b2BroadPhase& broadPhase_;
  b2Vec2 origin_;
  LayerMask mask_;
};

// Overlap of two shapes as drawn, without Box2D's skin around solid boxes.
bool ExactOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
  if (b.GetType() != b2Shape::e_polygon) return b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
  b2PolygonShape exact = static_cast<const b2PolygonShape&>(b);
  exact.m_radius = 0.f;
  return b2TestOverlap(&a, 0, &exact, 0, xfA, xfB);
}

class CircleSearch : public b2QueryCallback {
 public:
  CircleSearch(const b2CircleShape& circle, LayerMask mask) : circle_(circle), mask_(mask) {}
  ColliderRecord* found = nullptr;

  bool ReportFixture(b2Fixture* fixture) override {
    ColliderRecord* record = RecordOf(fixture);
    if (!PhysicsQueries::Sees(fixture, mask_) || (found && record->id > found->id)) return true;
    b2Transform identity;
    identity.SetIdentity();
    if (ExactOverlap(circle_, identity, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
      found = record;
    return true;
  }

 private:
  const b2CircleShape& circle_;
  LayerMask mask_;
};

}  // namespace

bool PhysicsQueries::Sees(const b2Fixture* fixture, LayerMask mask) {
  return !fixture->IsSensor() && mask.Contains(RecordOf(fixture)->collider->gameObject()->layer());
}

RaycastHit2D PhysicsQueries::Raycast(const b2World& world, Vector2 origin, Vector2 direction, float distance,
                                     LayerMask mask) {
  Vector2 unit = direction.Normalized();
  RaycastHit2D hit;
  auto startsInside = [&](ColliderRecord* record) {
    hit.collider = record->collider;
    hit.point = origin;
    hit.normal = -unit;
    return hit;
  };
  float length = std::min(distance > 0.f ? distance : 0.f, kMaxCastDistance);
  if (unit == Vector2{} || length <= 0.f) {
    PointSearch inside({origin.x, origin.y}, mask);
    b2AABB point;
    point.lowerBound = point.upperBound = {origin.x, origin.y};
    world.QueryAABB(&inside, point);
    return inside.found ? startsInside(inside.found) : hit;
  }
  Vector2 end = origin + unit * length;
  b2RayCastInput input{{origin.x, origin.y}, {end.x, end.y}, 1.f};
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  RayWalk walk(broadPhase, input.p1, mask);
  broadPhase.RayCast(&walk, input);
  if (walk.inside) return startsInside(walk.inside);
  if (!walk.found) return hit;
  hit.collider = walk.found->collider;
  hit.fraction = walk.fraction;
  hit.distance = walk.fraction * length;
  hit.point = origin + unit * hit.distance;
  hit.normal = {walk.normal.x, walk.normal.y};
  return hit;
}

Collider2D* PhysicsQueries::OverlapCircle(const b2World& world, Vector2 centre, float radius, LayerMask mask) {
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = std::max(radius, 0.f);
  CircleSearch search(circle, mask);
  b2AABB box;
  box.lowerBound = {centre.x - circle.m_radius, centre.y - circle.m_radius};
  box.upperBound = {centre.x + circle.m_radius, centre.y + circle.m_radius};
  world.QueryAABB(&search, box);
  return search.found ? search.found->collider : nullptr;
}

}  // namespace lp
