#pragma once
// Internal to the physics layer (includes Box2D): the Box2D bodies and fixtures behind
// the Rigidbody2D and collider components, kept where their objects are.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsRecords.h"

namespace lp {

class PhysicsBodies {
 public:
  explicit PhysicsBodies(b2World& world);
  ~PhysicsBodies();
  PhysicsBodies(const PhysicsBodies&) = delete;
  PhysicsBodies& operator=(const PhysicsBodies&) = delete;

  ColliderRecord* Find(const Collider2D* collider) const;
  BodyRecord* Find(const Rigidbody2D* rigidbody) const;
  const std::vector<BodyRecord*>& bodies() const { return bodies_; }

  // Places an enabled collider on the body it belongs to and gives it a fixture.
  ColliderRecord* AddCollider(Collider2D* collider);
  // Removes the fixture and the record, and a static body left without colliders.
  void RemoveCollider(ColliderRecord* record);
  // The collider is about to be freed: its id is not kept any longer.
  void ForgetCollider(const Collider2D* collider) { ids_.erase(collider); }
  // The body a collider belongs to now: the nearest Rigidbody2D up its hierarchy that
  // is enabled and active, else its object's static body (made when missing).
  BodyRecord* ResolveBody(Collider2D* collider);
  void MoveCollider(ColliderRecord* record, BodyRecord* to);
  // Makes the fixture anew, for a changed trigger flag, layer or collision matrix.
  void RebuildFixture(ColliderRecord* record);
  // Brings the fixture to the collider's current fields; true when its shape changed.
  bool RefreshShape(ColliderRecord* record);

  // The body of a Rigidbody2D, made when missing, with the component's settings.
  BodyRecord* RigidBodyFor(Rigidbody2D* rigidbody);
  // Removes a body that no longer has colliders.
  void RemoveBody(BodyRecord* body);
  // Applies the component's settings; true when the body type changed.
  bool ApplyRigidbody(BodyRecord* body);

  // Moves the bodies at or below `moved` objects, and their fixtures, to their objects;
  // the others are not looked at. Colliders whose parent chain changed are appended to
  // `reparented` for the caller to place again.
  void SyncMoved(const std::vector<GameObject*>& moved, std::vector<ColliderRecord*>& reparented);
  // How many times a body was brought to its object: grows by what a sync touches.
  long bodySyncs() const { return bodySyncs_; }
  // After a step: dynamic and kinematic bodies to their objects, velocities to the
  // components.
  void WriteBack();

  // Colliders on non-dynamic bodies that moved or changed since the last call, each
  // brought up to date in nonDynamicTree().
  std::vector<ColliderRecord*> TakeContactDirty();
  // The static and kinematic colliders alone, for the overlap search that Box2D does
  // not do; the user data of a proxy is its ColliderRecord.
  const b2DynamicTree& nonDynamicTree() const { return nonDynamicTree_; }
  void MarkContactDirty(ColliderRecord* record);
  void MarkContactDirty(BodyRecord* body);

  // Wakes what must notice a change of this collider: its own body, or for a static
  // one the dynamic bodies around it (a sleeping body's contacts are not updated).
  void WakeAround(ColliderRecord* record);

 private:
  BodyRecord* StaticBodyFor(GameObject* object);
  // The Box2D body that holds the fixtures of static colliders in the stretch of the
  // level around `x`, made when missing; and its release by a fixture.
  b2Body* StaticChunkAt(float x, int64_t& chunk);
  void ReleaseStaticChunk(int64_t chunk);
  BodyRecord* MakeBody(GameObject* object, Rigidbody2D* rigidbody);
  void Attach(ColliderRecord* record, BodyRecord* body);
  void Detach(ColliderRecord* record);
  void CreateFixture(ColliderRecord* record);
  void ReshapeFixture(ColliderRecord* record);
  void DestroyFixture(ColliderRecord* record);
  void UpdateMass(BodyRecord* body);
  void MarkAncestorsHaveDependents(BodyRecord* body);
  void UpdateTreeProxy(ColliderRecord* record);
  void RemoveTreeProxy(ColliderRecord* record);
  // Recomputes the placement; false when the parent chain no longer leads to the body.
  bool RefreshPlacement(ColliderRecord* record);
  static bool ComposeDown(const GameObject* g, const GameObject* bodyObject, ColliderPlacement& placement);
  ColliderShape ShapeFor(const ColliderRecord& record) const;
  void CollectBodiesAtOrBelow(const GameObject* g);
  void Unplace(const GameObject* object, const BodyRecord* body);
  void SyncBody(BodyRecord* body, std::vector<ColliderRecord*>& reparented);
  void MoveBodyTo(BodyRecord* body, Vector2 position, float rotation);

  b2World& world_;
  std::unordered_map<const Collider2D*, std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<const Rigidbody2D*, std::unique_ptr<BodyRecord>> rigidBodies_;
  std::unordered_map<const GameObject*, std::unique_ptr<BodyRecord>> staticBodies_;
  // Static objects keep no Box2D body of their own: their fixtures lie, in world
  // coordinates, on one static body at the origin for each stretch of the level (by where
  // the fixture was made), since Box2D walks every one of its bodies several times a
  // step. The count is of the fixtures on each.
  struct StaticChunk {
    b2Body* body = nullptr;
    int records = 0;
  };
  std::unordered_map<int64_t, StaticChunk> staticChunks_;
  std::unordered_map<const GameObject*, BodyRecord*> rigidBodyOfObject_;
  // The bodies an object's transform places: one entry for each collider record on it
  // (its body) and for each body of a Rigidbody2D on it.
  std::unordered_multimap<const GameObject*, BodyRecord*> placedBy_;
  std::vector<BodyRecord*> stale_;  // the bodies of the sync under way
  std::vector<BodyRecord*> bodies_;  // creation order, for deterministic passes
  // The dynamic and kinematic ones among them, packed so that the write-back passes
  // over sleeping bodies touching little memory.
  struct MovingBody {
    b2Body* body;
    BodyRecord* record;
    bool wasAwake;  // at the last write-back
  };
  std::vector<MovingBody> movingBodies_;
  std::vector<ColliderRecord*> contactDirty_;
  b2DynamicTree nonDynamicTree_;
  // Ids stay with a collider that is switched off and on, so its callbacks keep their place.
  std::unordered_map<const Collider2D*, uint32_t> ids_;
  uint32_t nextColliderId_ = 1;
  long bodySyncs_ = 0;
};

}  // namespace lp
