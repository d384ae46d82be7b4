#pragma once
// The physics of one World, made on first use by world.System<lp::PhysicsWorld>().
// Each fixed step it brings the bodies to where their objects are, steps the
// simulation, writes dynamic and kinematic bodies back to their objects, finds the
// trigger overlaps that the simulation does not pair itself, and then delivers the
// contact callbacks (see Collider2D.h for who receives them).
//
// Order of the callbacks after a step: first the exits of contacts ended since the last
// step by code (a collider disabled, an object deactivated, a layer or trigger flag
// changed), in the order they ended; then the solid collision enters of the step; then,
// pair by pair in the order the colliders were enabled, the trigger enter, stay or exit
// of the step. Every callback may change colliders, layers, bodies and activation; what
// that ends or starts is reported after the next step.
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/RaycastHit2D.h"

namespace lp {

class Collider2D;
class GameObject;
class PhysicsScene;
class Rigidbody2D;
class World;

class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Queries; Physics2D.h documents them.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask);
  Collider2D* OverlapCircle(Vector2 centre, float radius, LayerMask mask);

  // Counts for tests and diagnostics: bodies in the simulation (static ones included),
  // and trigger pairs currently overlapping.
  int bodyCount() const;
  // Bodies Box2D itself steps over: one for each Rigidbody2D, and one shared by the
  // static colliders of each stretch of the level.
  int simulatedBodyCount() const;
  int triggerPairCount() const;
  // How many times a body was brought to its moved object so far: a step or query syncs
  // only the bodies at or below objects moved by code since the last one.
  long bodySyncs() const;

  // WorldSystem hooks.
  void FixedStep(float dt) override;
  void OnLayerChanged(GameObject* object) override;

  // Called by the physics components.
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void ColliderChanged(Collider2D* collider);
  void ForgetCollider(Collider2D* collider);
  void AddRigidbody(Rigidbody2D* body);
  void RemoveRigidbody(Rigidbody2D* body);
  void RigidbodyChanged(Rigidbody2D* body);
  void ForgetRigidbody(Rigidbody2D* body);

 private:
  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace lp
