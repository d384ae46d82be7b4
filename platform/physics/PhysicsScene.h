#pragma once
// Internal to the physics layer (includes Box2D): the state behind one PhysicsWorld, and
// the order in which a fixed step, a query or a component change updates it.
#include <cstdint>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/RaycastHit2D.h"

namespace lp {

class PhysicsSettings;
class World;

class PhysicsScene {
 public:
  explicit PhysicsScene(World& objects);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  void Step(float dt);
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  Collider2D* OverlapCircle(Vector2 centre, float radius, LayerMask mask);

  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void ColliderChanged(Collider2D* collider);
  void ForgetCollider(Collider2D* collider);
  void AddRigidbody(Rigidbody2D* rigidbody);
  void RemoveRigidbody(Rigidbody2D* rigidbody);
  void RigidbodyChanged(Rigidbody2D* rigidbody);
  void ForgetRigidbody(Rigidbody2D* rigidbody);
  void LayerChanged(GameObject* object);

  int bodyCount() const { return static_cast<int>(bodies_.bodies().size()); }
  int simulatedBodyCount() const { return world_.GetBodyCount(); }
  int triggerPairCount() const { return tracker_.pairCount(); }
  long bodySyncs() const { return bodies_.bodySyncs(); }

 private:
  // Brings the simulation to the objects: settings, moved objects, changed parents.
  void BringUpToDate();
  void ApplySettings();
  void Replace(ColliderRecord* record);
  // The collider's pairs are checked again after a change that may break them.
  void Refilter(ColliderRecord* record);
  void ApplyRigidbody(BodyRecord* body);

  World& objects_;
  const PhysicsSettings& settings_;
  uint64_t settingsRevision_ = 0;
  b2World world_;
  ContactTracker tracker_;
  PhysicsBodies bodies_;
  std::vector<ContactEvent> events_;
  std::vector<GameObject*> moved_;  // reused from sync to sync
};

}  // namespace lp
