/*
 * Stores the body's values and tells the PhysicsWorld when they change. Enabling adds the body,
 * disabling removes it and destruction makes physics forget it.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace lp {

void Rigidbody2D::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isKinematic", isKinematic_);
  v.Field("gravityScale", gravityScale_);
  v.Field("mass", mass_);
  v.Field("freezeRotation", freezeRotation_);
  v.Field("velocity", velocity_);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  NotifyChanged();
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  NotifyChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  NotifyChanged();
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  NotifyChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  NotifyChanged();
}

void Rigidbody2D::NotifyChanged() {
  World* w = world();
  // While disabled, a setter only stores its value; AddRigidbody applies the stored values on the
  // next enable. FindSystem keeps a setter from creating the physics system.
  if (!w || !isActiveAndEnabled()) return;
  if (PhysicsWorld* physics = w->FindSystem<PhysicsWorld>()) physics->RigidbodyChanged(this);
}

void Rigidbody2D::OnEnable() {
  leaving_ = false;
  world()->System<PhysicsWorld>().AddRigidbody(this);
}

void Rigidbody2D::OnDisable() {
  // Set before RemoveRigidbody, which looks for a new body for the colliders that stay enabled and
  // must not find this one again.
  leaving_ = true;
  if (PhysicsWorld* physics = world()->FindSystem<PhysicsWorld>()) physics->RemoveRigidbody(this);
}

void Rigidbody2D::OnDestroy() {
  if (PhysicsWorld* physics = world()->FindSystem<PhysicsWorld>()) physics->ForgetRigidbody(this);
}

}  // namespace lp
