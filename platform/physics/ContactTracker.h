#pragma once
// Internal to the physics layer (includes Box2D): follows which trigger pairs overlap,
// from Box2D's sensor contacts (pairs with a dynamic body) and from our own search
// through its broadphase (static and kinematic pairs, which Box2D does not pair), and
// turns the changes into callbacks. Also filters Box2D's contacts through the collision
// matrix and records the solid contacts that begin during a step.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/physics/PhysicsRecords.h"

namespace lp {

class PhysicsSettings;

class ContactTracker : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactTracker(const PhysicsSettings& settings) : settings_(settings) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Whether two colliders may form a trigger pair: different bodies, at least one a
  // trigger, layers that meet.
  bool Qualifies(const ColliderRecord& a, const ColliderRecord& b) const;

  // Ends every pair of the collider; those already reported get an exit after the next
  // step.
  void EndAllPairs(ColliderRecord* record);
  // Ends the pairs of the collider that no longer qualify.
  void EndBrokenPairs(ColliderRecord* record);
  // The collider's body became dynamic: Box2D follows its overlaps from now on.
  void HandOverToBox2D(ColliderRecord* record);

  // Finds the overlaps of the given colliders (those on non-dynamic bodies that moved
  // or changed) with other non-dynamic colliders, through `nonDynamic`.
  void SearchOwnOverlaps(const b2DynamicTree& nonDynamic, const std::vector<ColliderRecord*>& dirty);
  // The callbacks of the step just done; clears what was queued. Costs what changed
  // since the last step, plus the overlapping pairs when some component hears stays.
  void TakeStepEvents(std::vector<ContactEvent>& out);

  // Drops queued callbacks that name a collider or a body object about to be freed.
  void Forget(const Collider2D* collider);
  void ForgetBodyObject(const GameObject* object);
  // Pairs whose colliders overlap now.
  int pairCount() const;

 private:
  using PairMap = std::map<uint64_t, TriggerPair>;
  static uint64_t KeyOf(const ColliderRecord* a, const ColliderRecord* b);
  TriggerPair& FindOrAdd(ColliderRecord* a, ColliderRecord* b);
  TriggerPair* Find(const ColliderRecord* a, const ColliderRecord* b);
  PairMap::iterator Erase(PairMap::iterator it);
  void TakeEventsOfEveryPair(std::vector<ContactEvent>& out);
  void TakeEventsOfTouchedPairs(std::vector<ContactEvent>& out);
  // The pair's enter, stay or exit of the step; the next pair (the pair may go).
  PairMap::iterator TakePairEvent(PairMap::iterator it, std::vector<ContactEvent>& out);
  // Notes that a flag of the pair changed, so that the step's events look at it.
  void Touch(TriggerPair& pair);
  static size_t& SlotIn(TriggerPair& pair, const ColliderRecord* record);
  static void Unlist(TriggerPair* pair, ColliderRecord* record);
  void EndPair(TriggerPair* pair);
  void EndPairs(ColliderRecord* record, const std::function<bool(const TriggerPair&)>& chosen);
  static ContactEvent MakeEvent(ContactEvent::Kind kind, const ColliderRecord* a, const ColliderRecord* b);

  const PhysicsSettings& settings_;
  PairMap pairs_;
  std::vector<ContactEvent> queued_;           // exits caused by code between steps
  std::vector<ContactEvent> collisionsBegun_;  // solid contacts begun during the step
  std::vector<ColliderRecord*> found_;         // scratch of the overlap search
  std::vector<uint64_t> touched_;              // keys of the pairs touched since the last step
};

}  // namespace lp
