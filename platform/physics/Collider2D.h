#pragma once
// The base of the collider shapes. A collider belongs to the nearest Rigidbody2D on its
// object or above it, or is static when there is none, and moves with its object.
// Enabling or disabling the component (or activating its object) adds it to or removes
// it from the physics world; a removed collider's contacts end with an exit.
//
// Contacts are reported to every component of the collider's object, and also of the
// Rigidbody2D's object when the collider sits on a child of it, after each physics step:
// OnTriggerEnter2D / Stay2D / Exit2D when at least one collider of the pair is a
// trigger, OnCollisionEnter2D when two solid colliders start touching. Queries
// (Physics2D) never see triggers.
//
// Change the fields by code through the setters: they take effect at once.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  void Reflect(FieldVisitor& v) override;

  // A trigger reports overlaps but neither pushes nor is pushed.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // Centre of the shape in the object's local units; a negative scale mirrors it.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // Friction coefficient, usually in [0, 1]; a pair uses the square root of the product.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  // Restitution in [0, 1]: 0 does not bounce, 1 bounces back at full speed; a pair
  // uses the larger of the two.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The axis-aligned world box around the shape, from the object's current transform
  // (also while the collider is disabled).
  virtual Bounds bounds() const = 0;
  // The Rigidbody2D this collider belongs to, or null when it is static.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Tells the physics world that the shape changed; call from shape setters.
  void NotifyShapeChanged();

 private:
  bool isTrigger_ = false;
  Vector2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0.f;
};

}  // namespace lp
