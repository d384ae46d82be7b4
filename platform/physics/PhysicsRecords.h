#pragma once
// Internal to the physics layer (includes Box2D): what the physics world keeps for each
// enabled collider, each body and each pair of overlapping colliders.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace lp {

class Collider2D;
class GameObject;
class Rigidbody2D;
struct BodyRecord;
struct TriggerPair;

// Where a collider's object sits in its body's frame, in the transform model of
// lp::Transform: a point p of the object maps to translation + Rot(rotation)(p * scale).
struct ColliderPlacement {
  b2Vec2 translation{0.f, 0.f};
  float rotationDegrees = 0.f;
  Vector2 scale{1.f, 1.f};
  bool operator==(const ColliderPlacement& o) const {
    return translation == o.translation && rotationDegrees == o.rotationDegrees && scale == o.scale;
  }
};

// The shape as handed to Box2D, in the body's frame.
struct ColliderShape {
  b2Vec2 centre{0.f, 0.f};
  float angle = 0.f;  // radians
  b2Vec2 halfSize{0.f, 0.f};
  float radius = 0.f;
  bool operator==(const ColliderShape& o) const {
    return centre == o.centre && angle == o.angle && halfSize == o.halfSize && radius == o.radius;
  }
};

struct ColliderRecord {
  Collider2D* collider = nullptr;
  uint32_t id = 0;  // order of enabling; orders the callbacks
  bool circle = false;
  BodyRecord* body = nullptr;
  b2Fixture* fixture = nullptr;
  // On a static object, the stretch of the level whose shared body holds the fixture
  // (PhysicsBodies); its shape is then in world coordinates.
  int64_t staticChunk = 0;
  // The collider's object and its ancestors up to the root when it was placed, to
  // notice a change of parent.
  std::vector<const GameObject*> ancestry;
  ColliderPlacement placement;
  ColliderShape shape;
  bool trigger = false;
  float friction = 0.f;
  float bounciness = 0.f;
  std::vector<TriggerPair*> pairs;
  // Moved or changed since the last search for overlaps that Box2D does not pair.
  bool contactDirty = false;
  // Its proxy in the tree of static and kinematic colliders, or -1, and whether the
  // proxy's fattened box changed at the last update.
  int32_t nonDynamicProxy = -1;
  bool treeMoved = false;
  b2Vec2 treeCentre{0.f, 0.f};  // of the tight box at the proxy's last update
};

struct BodyRecord {
  b2Body* body = nullptr;  // none for a static object: its fixtures lie on shared bodies
  GameObject* object = nullptr;       // the Rigidbody2D's object, or the static collider's
  Rigidbody2D* rigidbody = nullptr;   // null for a static body
  std::vector<ColliderRecord*> colliders;
  size_t listIndex = 0;       // in the list of all bodies
  size_t movingIndex = 0;     // in the list of dynamic and kinematic bodies
  // The object's world pose as its transform gave it at the last sync or write-back.
  Vector2 syncedPosition{};
  float syncedRotation = 0.f;
  Vector2 lossyScale{1.f, 1.f};
  // The body's pose when it was last brought to or read from its object.
  b2Vec2 simPosition{0.f, 0.f};
  float simAngle = 0.f;
  float appliedMass = 0.f;
  // Another body's object lies below this one's, so moving this one moves that one.
  bool hasDependents = false;
  bool syncQueued = false;  // collected for the sync under way

  bool isStatic() const { return rigidbody == nullptr; }
  bool isDynamic() const { return body && body->GetType() == b2_dynamicBody; }
};

// Two colliders, at least one a trigger, whose overlap is being followed.
struct TriggerPair {
  ColliderRecord* a = nullptr;  // the one with the lower id
  ColliderRecord* b = nullptr;
  bool inBox2D = false;    // Box2D's sensor contact touches
  bool inOwn = false;      // our own search found the overlap
  bool candidate = false;  // both non-dynamic, with meeting fattened boxes: tested when either moves
  bool reported = false;   // an enter went out and no exit yet
  // Where the pair sits in a's and b's lists of pairs, so that it leaves them at once.
  size_t slotInA = 0;
  size_t slotInB = 0;
  bool touched = false;    // a flag changed since the last step's events
};

// One callback to deliver: to `a`'s receivers about `b` and to `b`'s about `a`.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  // The Rigidbody2D's object when the collider sits below it, else null.
  GameObject* bodyObjectA = nullptr;
  GameObject* bodyObjectB = nullptr;
};

inline ColliderRecord* RecordOf(const b2Fixture* fixture) {
  // Box2D's accessor is not const, but reading the user data changes nothing.
  return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace lp
