/*
 * Mirrors colliders and rigid bodies in Box2D, with a record for each. A collider attaches to the
 * nearest usable Rigidbody2D at or above its object, or else to a static record whose fixtures
 * live on shared chunk bodies. SyncMoved carries poses changed by code into Box2D, and WriteBack
 * carries simulated poses and velocities back to the objects. The synced and sim poses in a body
 * record let each direction recognise what the other has already done. Colliders whose trigger
 * overlaps need another look gather in contactDirty_ until TakeContactDirty hands them over.
 */
#include "platform/physics/PhysicsBodies.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace lp {

namespace {

// Box2D needs a shape with some area; smaller sizes are raised to this half size.
constexpr float kMinHalfSize = 0.0005f;
// Lower bound of the mass given to Box2D, so a Rigidbody2D with mass zero or below still gets a
// positive one.
constexpr float kMinMass = 1e-4f;
constexpr float kRadiansPerDegree = kPi / 180.f;
// Moved by code at most this far (world units) since the tree last saw it, an object is taken
// to be walking on, and the tree expects it to go on the same way.
constexpr float kMaxWalkPerSync = 0.5f;
// The width in world units of the stretch of level whose static colliders share a body: a
// static object moved by code refreshes every fixture of its stretch in Box2D's tree.
constexpr float kStaticChunkWidth = 128.f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1). An angle of exactly
// zero returns the vector untouched, without rounding.
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.f) return v;
  float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The chain runs from the object itself up to its root. A collider keeps it so that a later sync
// can tell whether any link above it has changed.
std::vector<const GameObject*> AncestryOf(const GameObject* g) {
  std::vector<const GameObject*> chain;
  for (; g; g = g->parent()) chain.push_back(g);
  return chain;
}

// Compares pointers only, so a stored ancestor is not dereferenced. The lengths must match too:
// with [box, cart] stored, putting cart under a new parent or taking box out of cart both give
// false.
bool SameAncestry(const GameObject* g, const std::vector<const GameObject*>& ancestry) {
  size_t i = 0;
  for (; g; g = g->parent(), ++i)
    if (i >= ancestry.size() || ancestry[i] != g) return false;
  return i == ancestry.size();
}

// Solid boxes keep Box2D's thin skin, which its contact solver and continuous collision
// are tuned for (resting boxes stay about 0.015 apart); triggers overlap exactly their
// box. Queries test against the exact box in either case.
float SkinOf(const ColliderRecord& record) { return record.trigger ? 0.f : b2_polygonRadius; }

// Wakes sleeping dynamic bodies whose fixtures meet the queried box. Returning true from the
// callback keeps the query going after each fixture.
class WakeDynamicBodies : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* body = fixture->GetBody();
    if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
    return true;
  }
};

}  // namespace

PhysicsBodies::PhysicsBodies(b2World& world) : world_(world) {}

// The b2World owns and frees the Box2D objects; only the records go here.
PhysicsBodies::~PhysicsBodies() = default;

ColliderRecord* PhysicsBodies::Find(const Collider2D* collider) const {
  auto it = colliders_.find(collider);
  return it == colliders_.end() ? nullptr : it->second.get();
}

BodyRecord* PhysicsBodies::Find(const Rigidbody2D* rigidbody) const {
  auto it = rigidBodies_.find(rigidbody);
  return it == rigidBodies_.end() ? nullptr : it->second.get();
}

// Must not be called twice for a collider without a removal in between. The fields copied here
// have to be set before Attach, which builds the shape and the fixture from them.
ColliderRecord* PhysicsBodies::AddCollider(Collider2D* collider) {
  assert(!Find(collider) && "a collider is added once");
  auto made = std::make_unique<ColliderRecord>();
  ColliderRecord* record = made.get();
  record->collider = collider;
  // The id outlives the record: a collider that is removed and added again finds its old number,
  // so its place in id order stays the same. The counter advances only for a collider not seen
  // before.
  auto [id, added] = ids_.try_emplace(collider, nextColliderId_);
  if (added) ++nextColliderId_;
  record->id = id->second;
  record->circle = dynamic_cast<CircleCollider2D*>(collider) != nullptr;
  record->trigger = collider->isTrigger();
  record->friction = collider->friction();
  record->bounciness = collider->bounciness();
  colliders_[collider] = std::move(made);
  Attach(record, ResolveBody(collider));
  return record;
}

void PhysicsBodies::RemoveCollider(ColliderRecord* record) {
  Detach(record);
  // The dirty list holds plain pointers, so the record has to leave it before the map frees it.
  if (record->contactDirty) std::erase(contactDirty_, record);
  colliders_.erase(record->collider);
}

// Goes up the hierarchy as Collider2D::attachedRigidbody does, but also skips a body marked
// leaving_, so that its colliders do not settle on it again. The record of the body found is made
// if it does not exist yet.
BodyRecord* PhysicsBodies::ResolveBody(Collider2D* collider) {
  for (GameObject* g = collider->gameObject(); g; g = g->parent())
    for (Rigidbody2D* rigidbody : g->GetComponents<Rigidbody2D>())
      if (rigidbody->isActiveAndEnabled() && !rigidbody->leaving_) return RigidBodyFor(rigidbody);
  return StaticBodyFor(collider->gameObject());
}

// A change of body needs a new fixture, since a Box2D fixture cannot switch bodies. With the same
// body the fixture stays, and only the ancestry, placement and shape are brought up to date.
// Detach may free the old static body, so the old pointer must not be used after it.
void PhysicsBodies::MoveCollider(ColliderRecord* record, BodyRecord* to) {
  if (record->body != to) {
    Detach(record);
    Attach(record, to);
    return;
  }
  record->ancestry = AncestryOf(record->collider->gameObject());
  RefreshPlacement(record);
  RefreshShape(record);
  MarkAncestorsHaveDependents(to);
}

// Replaces the fixture, which ends its Box2D contacts. Unlike RefreshShape it also reads the
// trigger flag again, which decides the sensor setting, the density and the skin.
void PhysicsBodies::RebuildFixture(ColliderRecord* record) {
  DestroyFixture(record);
  record->trigger = record->collider->isTrigger();
  record->friction = record->collider->friction();
  record->bounciness = record->collider->bounciness();
  record->shape = ShapeFor(*record);
  CreateFixture(record);
  UpdateMass(record->body);
  WakeAround(record);
  MarkContactDirty(record);
}

// Returns true only when the geometry changed; new friction or bounciness alone is applied to the
// fixture and still gives false. SyncBody relies on this to know whether the waking and marking
// have been done here.
bool PhysicsBodies::RefreshShape(ColliderRecord* record) {
  const Collider2D* collider = record->collider;
  if (collider->friction() != record->friction) {
    record->friction = collider->friction();
    record->fixture->SetFriction(record->friction);
  }
  if (collider->bounciness() != record->bounciness) {
    record->bounciness = collider->bounciness();
    record->fixture->SetRestitution(record->bounciness);
  }
  ColliderShape shape = ShapeFor(*record);
  if (shape == record->shape) return false;
  record->shape = shape;
  ReshapeFixture(record);
  UpdateMass(record->body);
  WakeAround(record);
  MarkContactDirty(record);
  return true;
}

BodyRecord* PhysicsBodies::RigidBodyFor(Rigidbody2D* rigidbody) {
  if (BodyRecord* found = Find(rigidbody)) return found;
  BodyRecord* body = MakeBody(rigidbody->gameObject(), rigidbody);
  // With several bodies on one object the first one recorded here stays the object's entry.
  rigidBodyOfObject_.try_emplace(rigidbody->gameObject(), body);
  UpdateMass(body);
  return body;
}

// Colliders on the same object without a rigid body share one static record.
BodyRecord* PhysicsBodies::StaticBodyFor(GameObject* object) {
  auto it = staticBodies_.find(object);
  return it != staticBodies_.end() ? it->second.get() : MakeBody(object, nullptr);
}

BodyRecord* PhysicsBodies::MakeBody(GameObject* object, Rigidbody2D* rigidbody) {
  auto made = std::make_unique<BodyRecord>();
  BodyRecord* body = made.get();
  body->object = object;
  body->rigidbody = rigidbody;
  const Transform* t = object->transform();
  body->syncedPosition = t->position().xy();
  body->syncedRotation = t->rotation();
  body->lossyScale = t->lossyScale().xy();

  b2BodyDef def;
  def.position = ToB2(body->syncedPosition);
  def.angle = body->syncedRotation * kRadiansPerDegree;
  if (rigidbody) {
    def.type = rigidbody->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.fixedRotation = rigidbody->freezeRotation_;
    def.gravityScale = rigidbody->gravityScale_;
    def.linearVelocity = ToB2(rigidbody->velocity_);
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  // A static record gets no b2Body of its own: its fixtures go to a chunk body. Its sim pose is
  // therefore taken from the definition instead of being read from Box2D.
  if (rigidbody) {
    body->body = world_.CreateBody(&def);
    body->simPosition = body->body->GetPosition();
    body->simAngle = body->body->GetAngle();
  } else {
    body->simPosition = def.position;
    body->simAngle = def.angle;
  }

  body->listIndex = bodies_.size();
  bodies_.push_back(body);
  if (rigidbody) {
    body->movingIndex = movingBodies_.size();
    movingBodies_.push_back({body->body, body, true});
    placedBy_.emplace(object, body);
  }
  // The map takes ownership from here on. The raw pointers stored above stay valid, because moving
  // the unique_ptr does not move the record.
  if (rigidbody) {
    rigidBodies_[rigidbody] = std::move(made);
  } else {
    staticBodies_[object] = std::move(made);
  }
  MarkAncestorsHaveDependents(body);
  return body;
}

// Finds or makes the body of the stretch holding x and also counts one more user, so each call
// needs a matching ReleaseStaticChunk. Rounding goes down: x = 200 gives chunk 1, and x = -10
// gives chunk -1, not 0.
b2Body* PhysicsBodies::StaticChunkAt(float x, int64_t& chunk) {
  chunk = static_cast<int64_t>(std::floor(x / kStaticChunkWidth));
  StaticChunk& shared = staticChunks_[chunk];
  if (!shared.body) {
    b2BodyDef def;  // static, at the origin
    shared.body = world_.CreateBody(&def);
  }
  ++shared.records;
  return shared.body;
}

void PhysicsBodies::ReleaseStaticChunk(int64_t chunk) {
  auto it = staticChunks_.find(chunk);
  assert(it != staticChunks_.end() && "a static fixture releases the stretch it took");
  // The shared body goes with its last fixture; until then other static colliders still live on
  // it.
  if (--it->second.records > 0) return;
  world_.DestroyBody(it->second.body);
  staticChunks_.erase(it);
}

void PhysicsBodies::RemoveBody(BodyRecord* body) {
  assert(body->colliders.empty() && "a body leaves after its colliders");
  if (!body->isStatic()) world_.DestroyBody(body->body);
  // The last entry fills the gap and takes over its index, so removal does not shift the rest of
  // the list. When the body is itself the last entry this changes nothing. It has to happen before
  // the maps below free the record.
  BodyRecord* last = bodies_.back();
  bodies_[body->listIndex] = last;
  last->listIndex = body->listIndex;
  bodies_.pop_back();
  if (!body->isStatic()) {
    MovingBody last = movingBodies_.back();
    movingBodies_[body->movingIndex] = last;
    last.record->movingIndex = body->movingIndex;
    movingBodies_.pop_back();
  }
  if (body->isStatic()) {
    staticBodies_.erase(body->object);
    return;
  }
  Unplace(body->object, body);
  auto owner = rigidBodyOfObject_.find(body->object);
  if (owner != rigidBodyOfObject_.end() && owner->second == body) rigidBodyOfObject_.erase(owner);
  rigidBodies_.erase(body->rigidbody);
}

// Brings the Box2D body in line with its Rigidbody2D and returns whether it switched between
// dynamic and kinematic.
bool PhysicsBodies::ApplyRigidbody(BodyRecord* record) {
  Rigidbody2D* rigidbody = record->rigidbody;
  b2Body* body = record->body;
  b2BodyType wanted = rigidbody->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  bool typeChanged = body->GetType() != wanted;
  if (typeChanged) {
    body->SetType(wanted);
    // Makes Box2D look for the new contacts at the start of the next step rather than
    // at its end, so that an overlap carries on through the change.
    body->SetTransform(body->GetPosition(), body->GetAngle());
  }
  if (body->GetGravityScale() != rigidbody->gravityScale_) body->SetGravityScale(rigidbody->gravityScale_);
  // UpdateMass skips kinematic bodies, so a mass set while kinematic is still pending; counting a
  // type change as a mass change applies it on the way back to dynamic.
  bool massChanged = typeChanged || std::max(rigidbody->mass_, kMinMass) != record->appliedMass;
  if (body->IsFixedRotation() != rigidbody->freezeRotation_) {
    // Box2D recomputes the mass from the fixtures' densities in this call, so the wanted mass has
    // to be set again afterwards.
    body->SetFixedRotation(rigidbody->freezeRotation_);
    massChanged = true;
  }
  if (massChanged) UpdateMass(record);
  b2Vec2 velocity = ToB2(rigidbody->velocity_);
  if (body->GetLinearVelocity() != velocity) body->SetLinearVelocity(velocity);
  // A sleeping body would not notice a new gravity scale or mass.
  body->SetAwake(true);
  // The non-dynamic tree must not hold colliders of a dynamic body, whose overlaps Box2D follows
  // itself. In the other direction the colliders are marked here, and TakeContactDirty gives them
  // their proxies.
  if (typeChanged) {
    MarkContactDirty(record);
    if (wanted == b2_dynamicBody)
      for (ColliderRecord* collider : record->colliders) RemoveTreeProxy(collider);
  }
  return typeChanged;
}

// Removes a single entry. An object has one for each of its colliders and one for each rigid body
// on it, so taking out one collider must leave the entries of the others in place.
void PhysicsBodies::Unplace(const GameObject* object, const BodyRecord* body) {
  auto [first, last] = placedBy_.equal_range(object);
  for (auto it = first; it != last; ++it)
    if (it->second == body) {
      placedBy_.erase(it);
      return;
    }
}

void PhysicsBodies::Attach(ColliderRecord* record, BodyRecord* body) {
  record->body = body;
  body->colliders.push_back(record);
  placedBy_.emplace(record->collider->gameObject(), body);
  record->ancestry = AncestryOf(record->collider->gameObject());
  // The scale is read afresh because the object may have been resized since the body was made. The
  // order matters from here: placement uses this scale, the shape uses the placement, and the
  // fixture uses the shape.
  body->lossyScale = body->object->transform()->lossyScale().xy();
  RefreshPlacement(record);
  record->shape = ShapeFor(*record);
  CreateFixture(record);
  UpdateMass(body);
  WakeAround(record);
  MarkContactDirty(record);
}

void PhysicsBodies::Detach(ColliderRecord* record) {
  // Comes first because it still needs record->body to find out whether a chunk must be released.
  DestroyFixture(record);
  BodyRecord* body = record->body;
  record->body = nullptr;
  std::erase(body->colliders, record);
  Unplace(record->collider->gameObject(), body);
  // A static record exists only for its colliders and goes with the last one. A rigid body's
  // record stays, with its mass worked out anew for the shapes left.
  if (body->isStatic() && body->colliders.empty()) {
    RemoveBody(body);
  } else {
    UpdateMass(body);
  }
}

void PhysicsBodies::CreateFixture(ColliderRecord* record) {
  const ColliderShape& shape = record->shape;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (record->circle) {
    circle.m_p = shape.centre;
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, shape.centre, shape.angle);
    box.m_radius = SkinOf(*record);
    def.shape = &box;
  }
  def.isSensor = record->trigger;
  // Mass comes from the Rigidbody2D; density only spreads it over the solid shapes.
  def.density = record->trigger ? 0.f : 1.f;
  def.friction = record->friction;
  def.restitution = record->bounciness;
  def.userData.pointer = reinterpret_cast<uintptr_t>(record);
  // The chunk number is kept in the record, because the shape may later move into another stretch
  // while its fixture stays on this body.
  b2Body* holder = record->body->isStatic() ? StaticChunkAt(shape.centre.x, record->staticChunk) : record->body->body;
  record->fixture = holder->CreateFixture(&def);
}

void PhysicsBodies::ReshapeFixture(ColliderRecord* record) {
  // In place, so that the fixture's contacts go on instead of beginning anew.
  const ColliderShape& shape = record->shape;
  // The casts depend on record->circle being what CreateFixture saw; it is set once, when the
  // collider is added.
  if (record->circle) {
    auto* circle = static_cast<b2CircleShape*>(record->fixture->GetShape());
    circle->m_p = shape.centre;
    circle->m_radius = shape.radius;
  } else {
    auto* box = static_cast<b2PolygonShape*>(record->fixture->GetShape());
    box->SetAsBox(shape.halfSize.x, shape.halfSize.y, shape.centre, shape.angle);
    box->m_radius = SkinOf(*record);
  }
  // Setting the body where it is refreshes its fixtures in the broadphase.
  b2Body* body = record->fixture->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsBodies::DestroyFixture(ColliderRecord* record) {
  if (!record->fixture) return;
  // The tree proxy points at this record and goes along with the fixture. The chunk is released
  // last, since that may destroy the b2Body that held the fixture.
  RemoveTreeProxy(record);
  record->fixture->GetBody()->DestroyFixture(record->fixture);
  record->fixture = nullptr;
  if (record->body->isStatic()) ReleaseStaticChunk(record->staticChunk);
}

void PhysicsBodies::UpdateMass(BodyRecord* record) {
  if (record->isStatic() || !record->isDynamic()) return;
  b2Body* body = record->body;
  // Box2D first works out mass, centre and inertia from the densities; then the mass is replaced
  // and the inertia scaled alike. A solid 2 by 1 box has mass 2, so a wanted mass of 6 triples its
  // inertia. With a mass of zero there is no ratio to scale by.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float wanted = std::max(record->rigidbody->mass_, kMinMass);
  if (data.mass > 0.f) data.I *= wanted / data.mass;
  data.mass = wanted;
  body->SetMassData(&data);
  record->appliedMass = wanted;
}

// Tells rigid bodies higher up that another body hangs below them. WriteBack then moves their
// objects in the way that lets the next sync reach the lower ones.
void PhysicsBodies::MarkAncestorsHaveDependents(BodyRecord* body) {
  for (const GameObject* g = body->object->parent(); g; g = g->parent()) {
    auto it = rigidBodyOfObject_.find(g);
    if (it != rigidBodyOfObject_.end()) it->second->hasDependents = true;
  }
}

// Works out where the collider's object sits relative to its body. Returns false and keeps the old
// placement when the body's object is no longer at or above it.
bool PhysicsBodies::RefreshPlacement(ColliderRecord* record) {
  ColliderPlacement placement;
  placement.scale = record->body->lossyScale;
  if (!ComposeDown(record->collider->gameObject(), record->body->object, placement)) return false;
  record->placement = placement;
  return true;
}

bool PhysicsBodies::ComposeDown(const GameObject* g, const GameObject* bodyObject, ColliderPlacement& placement) {
  if (g == bodyObject) return true;
  // The parent is composed first, so steps apply from the body downwards. Under a body of scale 2,
  // a child at (1, 0) turned by 90 degrees lands at (2, 0), and its own child at (1, 0) lands at
  // (2, 2). Reaching the root without meeting the body fails before anything is written.
  if (!g || !ComposeDown(g->parent(), bodyObject, placement)) return false;
  // The same composition as lp::Transform's, without the body's own pose.
  const Transform* t = g->transform();
  Vector2 local = t->localPosition().xy();
  Vector2 step = Rotate({local.x * placement.scale.x, local.y * placement.scale.y}, placement.rotationDegrees);
  placement.translation += ToB2(step);
  placement.rotationDegrees += t->localRotation();
  Vector3 s = t->localScale();
  placement.scale = {placement.scale.x * s.x, placement.scale.y * s.y};
  return true;
}

ColliderShape PhysicsBodies::ShapeFor(const ColliderRecord& record) const {
  const ColliderPlacement& p = record.placement;
  Vector2 offset = record.collider->offset();
  Vector2 centre = Rotate({offset.x * p.scale.x, offset.y * p.scale.y}, p.rotationDegrees);
  ColliderShape shape;
  shape.centre = p.translation + ToB2(centre);
  shape.angle = p.rotationDegrees * kRadiansPerDegree;
  if (record.body->isStatic()) {
    // On a shared body at the origin: the object's own pose goes into the shape.
    const BodyRecord& body = *record.body;
    // A static object at (10, 0) turned by 90 degrees, with an offset of (1, 0) and no scaling,
    // gets its centre at (10, 1).
    Vector2 turned = Rotate({shape.centre.x, shape.centre.y}, body.syncedRotation);
    shape.centre = ToB2(turned) + ToB2(body.syncedPosition);
    shape.angle += body.syncedRotation * kRadiansPerDegree;
  }
  if (record.circle) {
    float radius = static_cast<const CircleCollider2D*>(record.collider)->radius();
    float scale = std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    // A radius or side of zero is raised to the minimum instead of giving Box2D an empty shape.
    shape.radius = std::max(std::fabs(radius) * scale, kMinHalfSize);
  } else {
    Vector2 size = static_cast<const BoxCollider2D*>(record.collider)->size();
    shape.halfSize = {std::max(std::fabs(size.x * p.scale.x) * 0.5f, kMinHalfSize),
                      std::max(std::fabs(size.y * p.scale.y) * 0.5f, kMinHalfSize)};
  }
  return shape;
}

// Finds the bodies touched by the moved objects and syncs each once, even when several moved
// objects lead to it. Colliders that may need another body are only collected in reparented.
void PhysicsBodies::SyncMoved(const std::vector<GameObject*>& moved, std::vector<ColliderRecord*>& reparented) {
  stale_.clear();
  for (const GameObject* g : moved)
    if (!g->isDestroyed()) CollectBodiesAtOrBelow(g);
  // In the order of the list of bodies, as a sync of every body would go.
  std::sort(stale_.begin(), stale_.end(), [](const BodyRecord* a, const BodyRecord* b) { return a->listIndex < b->listIndex; });
  for (BodyRecord* body : stale_) {
    body->syncQueued = false;
    SyncBody(body, reparented);
  }
  bodySyncs_ += static_cast<long>(stale_.size());
}

// Children are searched as well, because moving an object also moves the bodies and colliders
// below it. The syncQueued flag keeps a body from being listed twice.
void PhysicsBodies::CollectBodiesAtOrBelow(const GameObject* g) {
  auto [first, last] = placedBy_.equal_range(g);
  for (auto it = first; it != last; ++it) {
    BodyRecord* body = it->second;
    if (body->syncQueued) continue;
    body->syncQueued = true;
    stale_.push_back(body);
  }
  for (const auto& child : g->children()) CollectBodiesAtOrBelow(child.get());
}

void PhysicsBodies::SyncBody(BodyRecord* body, std::vector<ColliderRecord*>& reparented) {
  const Transform* t = body->object->transform();
  Vector2 position = t->position().xy();
  float rotation = t->rotation();
  body->lossyScale = t->lossyScale().xy();
  // Compared with the last synced pose, so a pose that WriteBack wrote itself does not count as a
  // move by code.
  bool moved = position != body->syncedPosition || rotation != body->syncedRotation;
  if (moved) MoveBodyTo(body, position, rotation);
  for (size_t i = 0; i < body->colliders.size(); ++i) {
    ColliderRecord* record = body->colliders[i];
    if (!SameAncestry(record->collider->gameObject(), record->ancestry) || !RefreshPlacement(record)) {
      // Only noted here: attaching it elsewhere would change the list this loop walks and could
      // free the body.
      reparented.push_back(record);
      continue;
    }
    // A moved rigid body usually keeps its local shapes, so RefreshShape sees no change and the
    // marking and waking are done here.
    if (!RefreshShape(record) && moved) {
      MarkContactDirty(record);
      WakeAround(record);
    }
  }
}

void PhysicsBodies::MoveBodyTo(BodyRecord* body, Vector2 position, float rotation) {
  if (body->isStatic()) {
    // Its shapes carry its pose: the sync reshapes them in place.
    body->syncedPosition = position;
    body->syncedRotation = rotation;
    body->simPosition = ToB2(position);
    body->simAngle = rotation * kRadiansPerDegree;
    return;
  }
  b2Body* b = body->body;
  b->SetTransform(ToB2(position), rotation * kRadiansPerDegree);
  b->SetAwake(true);
  body->syncedPosition = position;
  body->syncedRotation = rotation;
  // Read back so that WriteBack finds no difference and does not write this move to the transform
  // again.
  body->simPosition = b->GetPosition();
  body->simAngle = b->GetAngle();
}

void PhysicsBodies::WriteBack() {
  for (MovingBody& moving : movingBodies_) {
    b2Body* b = moving.body;
    // A body asleep since the last write-back has not moved (a sync that moves it
    // wakes it).
    bool awake = b->IsAwake();
    // A body that has just fallen asleep is handled once more, so that its final pose and its
    // zeroed velocity reach the object.
    if (!awake && !moving.wasAwake) continue;
    moving.wasAwake = awake;
    BodyRecord* body = moving.record;
    b2Vec2 velocity = b->GetLinearVelocity();
    body->rigidbody->velocity_ = {velocity.x, velocity.y};
    b2Vec2 position = b->GetPosition();
    float angle = b->GetAngle();
    // Without a change in the simulation the transform is left alone, which spares it the rounding
    // of a trip through radians.
    if (position == body->simPosition && angle == body->simAngle) continue;
    Transform* t = body->object->transform();
    Vector3 written{position.x, position.y, t->position().z};
    float degrees = angle / kRadiansPerDegree;
    bool turned = angle != body->simAngle;
    if (body->hasDependents) {
      // The bodies below were carried along: the next sync must reach them.
      t->SetPosition(written);
      if (turned) t->SetRotation(degrees);
    } else {
      // A null rotation means that only the position changed.
      t->SetPoseFromSimulation(written, turned ? &degrees : nullptr);
    }
    body->simPosition = position;
    body->simAngle = angle;
    // The pose is read back from the transform, since converting it through the parents may round
    // it; storing the simulated values could make the next sync see a move.
    body->syncedPosition = t->position().xy();
    body->syncedRotation = t->rotation();
    if (!body->isDynamic()) MarkContactDirty(body);
  }
}

// Hands over the marked colliders and empties the list, so later marks start a new one. Their
// proxies are brought up to date on the way, which also sets treeMoved for the overlap search.
std::vector<ColliderRecord*> PhysicsBodies::TakeContactDirty() {
  std::vector<ColliderRecord*> taken;
  taken.swap(contactDirty_);
  for (ColliderRecord* record : taken) {
    record->contactDirty = false;
    UpdateTreeProxy(record);
  }
  return taken;
}

void PhysicsBodies::UpdateTreeProxy(ColliderRecord* record) {
  record->treeMoved = false;
  if (record->body->isDynamic()) {
    RemoveTreeProxy(record);
    return;
  }
  const b2AABB& box = record->fixture->GetAABB(0);
  if (record->nonDynamicProxy < 0) {
    record->nonDynamicProxy = nonDynamicTree_.CreateProxy(box, record);
    record->treeCentre = box.GetCenter();
    record->treeMoved = true;
    return;
  }
  // Stretching the fattened box along the motion keeps movers from being re-inserted
  // at every step: along the velocity, or for an object moved by code, along its last
  // move when that was a step's walk rather than a jump to another place.
  b2Vec2 centre = box.GetCenter();
  b2Vec2 stride = Clock::kFixedDeltaTime * record->fixture->GetBody()->GetLinearVelocity();
  // Static bodies always get here, as their velocity is zero. A move of 0.3 since the last update
  // becomes the stride, while one of 5 counts as a jump and the box is not stretched.
  if (stride == b2Vec2_zero) {
    b2Vec2 moved = centre - record->treeCentre;
    if (moved.LengthSquared() <= kMaxWalkPerSync * kMaxWalkPerSync) stride = moved;
  }
  record->treeCentre = centre;
  // True only when the box left its fattened one and was inserted again; otherwise the candidates
  // found earlier still hold.
  record->treeMoved = nonDynamicTree_.MoveProxy(record->nonDynamicProxy, box, stride);
}

void PhysicsBodies::RemoveTreeProxy(ColliderRecord* record) {
  if (record->nonDynamicProxy < 0) return;
  nonDynamicTree_.DestroyProxy(record->nonDynamicProxy);
  record->nonDynamicProxy = -1;
}

void PhysicsBodies::MarkContactDirty(ColliderRecord* record) {
  // Already listed colliders are not added again, and those on dynamic bodies are left to Box2D's
  // own contacts.
  if (record->contactDirty || !record->fixture || record->body->isDynamic()) return;
  record->contactDirty = true;
  contactDirty_.push_back(record);
}

void PhysicsBodies::MarkContactDirty(BodyRecord* body) {
  for (ColliderRecord* record : body->colliders) MarkContactDirty(record);
}

// A moving body is simply woken itself. A static one cannot wake, so the sleeping dynamic bodies
// around its fixture are woken instead; otherwise they would not react to the change.
void PhysicsBodies::WakeAround(ColliderRecord* record) {
  if (!record->fixture) return;
  if (!record->body->isStatic()) {
    record->body->body->SetAwake(true);
    return;
  }
  WakeDynamicBodies wake;
  world_.QueryAABB(&wake, record->fixture->GetAABB(0));
}

}  // namespace lp
