#pragma once
// Makes its object a simulated body. Every collider on this object, and on descendants
// that have no nearer Rigidbody2D, belongs to it (one compound body). A dynamic body
// falls under gravity, is pushed by contacts and writes its position back to its object
// after each physics step; a kinematic one moves only by its velocity and is not pushed.
// Setting the object's position by code moves the body at once. Objects with colliders
// but no Rigidbody2D above them are static.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

class Rigidbody2D : public Component {
  LP_COMPONENT(Rigidbody2D)

 public:
  void Reflect(FieldVisitor& v) override;

  bool isKinematic() const { return isKinematic_; }
  // May be switched at any time; the velocity is kept. Takes effect at once.
  void SetIsKinematic(bool kinematic);

  // World units per second. Reads the velocity after the last physics step (or the
  // last SetVelocity).
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v);

  // Multiplies the world's gravity for this body; 0 floats.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  // Kilograms, > 0 (smaller values are raised to 1e-4). Only dynamic bodies use it.
  float mass() const { return mass_; }
  void SetMass(float mass);

  // True (the default) keeps the body from turning; its object's rotation is then
  // only what code sets.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsBodies;
  void NotifyChanged();

  bool isKinematic_ = false;
  float gravityScale_ = 1.f;
  float mass_ = 1.f;
  bool freezeRotation_ = true;
  Vector2 velocity_{};
  bool leaving_ = false;  // being taken out of the world: it no longer claims colliders
};

}  // namespace lp
