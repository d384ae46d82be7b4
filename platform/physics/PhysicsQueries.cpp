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

// The nearest solid collider of the mask along a segment; ties go to the lowest id.
class NearestHit : public b2RayCastCallback {
 public:
  explicit NearestHit(LayerMask mask) : mask_(mask) {}
  ColliderRecord* found = nullptr;
  b2Vec2 normal{0.f, 0.f};
  float fraction = 1.f;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& hitNormal, float hitFraction) override {
    if (!PhysicsQueries::Sees(fixture, mask_)) return -1.f;
    ColliderRecord* record = RecordOf(fixture);
    if (!found || hitFraction < fraction || (hitFraction == fraction && record->id < found->id)) {
      found = record;
      normal = hitNormal;
      fraction = hitFraction;
    }
    return hitFraction;
  }

 private:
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
  PointSearch inside({origin.x, origin.y}, mask);
  b2AABB point;
  point.lowerBound = point.upperBound = {origin.x, origin.y};
  world.QueryAABB(&inside, point);
  if (inside.found) {
    hit.collider = inside.found->collider;
    hit.point = origin;
    hit.normal = -unit;
    return hit;
  }
  float length = std::min(distance > 0.f ? distance : 0.f, kMaxCastDistance);
  if (unit == Vector2{} || length <= 0.f) return hit;
  NearestHit nearest(mask);
  Vector2 end = origin + unit * length;
  world.RayCast(&nearest, {origin.x, origin.y}, {end.x, end.y});
  if (!nearest.found) return hit;
  hit.collider = nearest.found->collider;
  hit.fraction = nearest.fraction;
  hit.distance = nearest.fraction * length;
  hit.point = origin + unit * hit.distance;
  hit.normal = {nearest.normal.x, nearest.normal.y};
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
