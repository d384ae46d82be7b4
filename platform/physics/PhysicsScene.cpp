#include "platform/physics/PhysicsScene.h"

#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody2D.h"

namespace lp {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 GravityOf(const PhysicsSettings& settings) { return {settings.gravity().x, settings.gravity().y}; }
}  // namespace

PhysicsScene::PhysicsScene(World& objects)
    : objects_(objects),
      settings_(PhysicsSettings::Current()),
      settingsRevision_(settings_.revision()),
      world_(GravityOf(settings_)),
      tracker_(settings_),
      bodies_(world_) {
  world_.SetContactFilter(&tracker_);
  world_.SetContactListener(&tracker_);
  // Bodies move by velocities and gravity; nothing applies a force, so every body's
  // force stays zero and Box2D need not walk all of its bodies to clear them each step.
  world_.SetAutoClearForces(false);
}

PhysicsScene::~PhysicsScene() {
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

void PhysicsScene::Step(float dt) {
  BringUpToDate();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  bodies_.WriteBack();
  tracker_.SearchOwnOverlaps(bodies_.nonDynamicTree(), bodies_.TakeContactDirty());
  // Reused from step to step; a step never starts from inside a callback.
  events_.clear();
  tracker_.TakeStepEvents(events_);
  ContactDispatcher::Deliver(events_);
}

RaycastHit2D PhysicsScene::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  BringUpToDate();
  return PhysicsQueries::Raycast(world_, origin, direction, distance, mask);
}

Collider2D* PhysicsScene::OverlapCircle(Vector2 centre, float radius, LayerMask mask) {
  BringUpToDate();
  return PhysicsQueries::OverlapCircle(world_, centre, radius, mask);
}

void PhysicsScene::AddCollider(Collider2D* collider) {
  if (!bodies_.Find(collider)) bodies_.AddCollider(collider);
}

void PhysicsScene::RemoveCollider(Collider2D* collider) {
  ColliderRecord* record = bodies_.Find(collider);
  if (!record) return;
  tracker_.EndAllPairs(record);
  bodies_.RemoveCollider(record);
}

void PhysicsScene::ColliderChanged(Collider2D* collider) {
  ColliderRecord* record = bodies_.Find(collider);
  if (!record) return;
  if (collider->isTrigger() != record->trigger) {
    record->trigger = collider->isTrigger();
    Refilter(record);
    return;
  }
  bodies_.RefreshShape(record);
}

void PhysicsScene::ForgetCollider(Collider2D* collider) {
  RemoveCollider(collider);
  tracker_.Forget(collider);
  bodies_.ForgetCollider(collider);
}

void PhysicsScene::AddRigidbody(Rigidbody2D* rigidbody) {
  BodyRecord* body = bodies_.RigidBodyFor(rigidbody);
  // Colliders below that were static or on a body further up now belong to this one.
  std::vector<Collider2D*> below;
  rigidbody->gameObject()->GetComponentsInChildren<Collider2D>(below);
  for (Collider2D* collider : below)
    if (ColliderRecord* record = bodies_.Find(collider); record && record->body != body) Replace(record);
  ApplyRigidbody(body);
}

void PhysicsScene::RemoveRigidbody(Rigidbody2D* rigidbody) {
  BodyRecord* body = bodies_.Find(rigidbody);
  if (!body) return;
  // Colliders that stay enabled go to the next body up or become static; those of an
  // object being switched off leave with it.
  std::vector<ColliderRecord*> attached = body->colliders;
  for (ColliderRecord* record : attached) {
    if (record->collider->isActiveAndEnabled()) {
      Replace(record);
    } else {
      RemoveCollider(record->collider);
    }
  }
  bodies_.RemoveBody(body);
}

void PhysicsScene::RigidbodyChanged(Rigidbody2D* rigidbody) {
  if (BodyRecord* body = bodies_.Find(rigidbody)) ApplyRigidbody(body);
}

void PhysicsScene::ForgetRigidbody(Rigidbody2D* rigidbody) { tracker_.ForgetBodyObject(rigidbody->gameObject()); }

void PhysicsScene::LayerChanged(GameObject* object) {
  for (Collider2D* collider : object->GetComponents<Collider2D>())
    if (ColliderRecord* record = bodies_.Find(collider)) Refilter(record);
}

void PhysicsScene::BringUpToDate() {
  if (settings_.revision() != settingsRevision_) ApplySettings();
  objects_.TakeMovedObjects(moved_);
  if (moved_.empty()) return;
  std::vector<ColliderRecord*> reparented;
  bodies_.SyncMoved(moved_, reparented);
  for (ColliderRecord* record : reparented) Replace(record);
}

void PhysicsScene::ApplySettings() {
  settingsRevision_ = settings_.revision();
  world_.SetGravity(GravityOf(settings_));
  std::vector<ColliderRecord*> all;
  for (BodyRecord* body : bodies_.bodies()) all.insert(all.end(), body->colliders.begin(), body->colliders.end());
  for (ColliderRecord* record : all) Refilter(record);
  for (BodyRecord* body : bodies_.bodies())
    if (!body->isStatic()) body->body->SetAwake(true);
}

void PhysicsScene::Replace(ColliderRecord* record) {
  bodies_.MoveCollider(record, bodies_.ResolveBody(record->collider));
  tracker_.EndBrokenPairs(record);
  if (record->body->isDynamic()) tracker_.HandOverToBox2D(record);
}

void PhysicsScene::Refilter(ColliderRecord* record) {
  tracker_.EndBrokenPairs(record);
  // A new fixture makes Box2D filter its contacts again; the pairs that still qualify
  // carry on without a new enter.
  bodies_.RebuildFixture(record);
}

void PhysicsScene::ApplyRigidbody(BodyRecord* body) {
  if (!bodies_.ApplyRigidbody(body) || !body->isDynamic()) return;
  for (ColliderRecord* record : body->colliders) tracker_.HandOverToBox2D(record);
}

}  // namespace lp
