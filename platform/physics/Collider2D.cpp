/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it and
 * destruction makes the world forget it. In between, the setters store a value and report it
 * through NotifyShapeChanged.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace lp {

void Collider2D::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isTrigger", isTrigger_);
  v.Field("offset", offset_);
  v.Field("friction", friction_);
  v.Field("bounciness", bounciness_);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  NotifyShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  NotifyShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  NotifyShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  NotifyShapeChanged();
}

// Searches from the collider's own object upwards. A disabled or inactive body is passed over, so
// one further up can still be the owner.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (GameObject* g = gameObject(); g; g = g->parent())
    for (Rigidbody2D* body : g->GetComponents<Rigidbody2D>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

void Collider2D::NotifyShapeChanged() {
  World* w = world();
  // A collider outside a world or not enabled has nothing to update; its fields are read when it
  // is added.
  if (!w || !isActiveAndEnabled()) return;
  if (PhysicsWorld* physics = w->FindSystem<PhysicsWorld>()) physics->ColliderChanged(this);
}

void Collider2D::OnEnable() { world()->System<PhysicsWorld>().AddCollider(this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* physics = world()->FindSystem<PhysicsWorld>()) physics->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* physics = world()->FindSystem<PhysicsWorld>()) physics->ForgetCollider(this);
}

}  // namespace lp
