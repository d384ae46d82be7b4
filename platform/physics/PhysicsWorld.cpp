/*
 * Hands queries, fixed steps and component changes to the PhysicsScene it owns, where the
 * simulation state and the order of updates live. Only this side includes PhysicsScene.h, so users
 * of PhysicsWorld.h do not pull in Box2D.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsScene.h"

namespace lp {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

// Defined here because unique_ptr needs the complete PhysicsScene to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return scene_->Raycast(origin, direction, distance, mask);
}

// Becomes a ray whose length is the distance between the points: (1, 1) to (4, 5) gives direction
// (3, 4), passed on unnormalised, and distance 5.
RaycastHit2D PhysicsWorld::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
  Vector2 along = end - start;
  return scene_->Raycast(start, along, along.Length(), mask);
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 centre, float radius, LayerMask mask) {
  return scene_->OverlapCircle(centre, radius, mask);
}

int PhysicsWorld::bodyCount() const { return scene_->bodyCount(); }
int PhysicsWorld::simulatedBodyCount() const { return scene_->simulatedBodyCount(); }
int PhysicsWorld::triggerPairCount() const { return scene_->triggerPairCount(); }
long PhysicsWorld::bodySyncs() const { return scene_->bodySyncs(); }

void PhysicsWorld::FixedStep(float dt) { scene_->Step(dt); }
void PhysicsWorld::OnLayerChanged(GameObject* object) { scene_->LayerChanged(object); }

void PhysicsWorld::AddCollider(Collider2D* collider) { scene_->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider2D* collider) { scene_->RemoveCollider(collider); }
void PhysicsWorld::ColliderChanged(Collider2D* collider) { scene_->ColliderChanged(collider); }
void PhysicsWorld::ForgetCollider(Collider2D* collider) { scene_->ForgetCollider(collider); }
void PhysicsWorld::AddRigidbody(Rigidbody2D* body) { scene_->AddRigidbody(body); }
void PhysicsWorld::RemoveRigidbody(Rigidbody2D* body) { scene_->RemoveRigidbody(body); }
void PhysicsWorld::RigidbodyChanged(Rigidbody2D* body) { scene_->RigidbodyChanged(body); }
void PhysicsWorld::ForgetRigidbody(Rigidbody2D* body) { scene_->ForgetRigidbody(body); }

}  // namespace lp
