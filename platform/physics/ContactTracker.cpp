#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSettings.h"

namespace lp {

namespace {

int LayerOf(const ColliderRecord& record) { return record.collider->gameObject()->layer(); }

bool IsNonDynamic(const ColliderRecord& record) { return !record.body->isDynamic(); }

bool ShapesOverlap(const ColliderRecord& a, const ColliderRecord& b) {
  // The boxes around the shapes settle most pairs before the exact test.
  if (!b2TestOverlap(a.fixture->GetAABB(0), b.fixture->GetAABB(0))) return false;
  return b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0, a.fixture->GetBody()->GetTransform(),
                       b.fixture->GetBody()->GetTransform());
}

// Collects the non-dynamic colliders whose fattened boxes meet one collider's.
class CandidateSearch {
 public:
  CandidateSearch(const ContactTracker& tracker, const b2DynamicTree& tree, std::vector<ColliderRecord*>& found)
      : tracker_(tracker), tree_(tree), found_(found) {}

  void Run(ColliderRecord* self) {
    self_ = self;
    found_.clear();
    tree_.Query(this, tree_.GetFatAABB(self->nonDynamicProxy));
  }

  // Called by the tree for each proxy whose fattened box meets the query.
  bool QueryCallback(int32 proxy) {
    auto* other = static_cast<ColliderRecord*>(tree_.GetUserData(proxy));
    if (other != self_ && IsNonDynamic(*other) && tracker_.Qualifies(*self_, *other)) found_.push_back(other);
    return true;
  }

 private:
  const ContactTracker& tracker_;
  const b2DynamicTree& tree_;
  std::vector<ColliderRecord*>& found_;
  ColliderRecord* self_ = nullptr;
};

}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  return settings_.LayersMeet(LayerOf(*RecordOf(fixtureA)), LayerOf(*RecordOf(fixtureB)));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  ColliderRecord* a = RecordOf(contact->GetFixtureA());
  ColliderRecord* b = RecordOf(contact->GetFixtureB());
  if (a->trigger || b->trigger) {
    TriggerPair& pair = FindOrAdd(a, b);
    pair.inBox2D = true;
    Touch(pair);
  } else {
    collisionsBegun_.push_back(a->id < b->id ? MakeEvent(ContactEvent::Kind::CollisionEnter, a, b)
                                             : MakeEvent(ContactEvent::Kind::CollisionEnter, b, a));
  }
}

void ContactTracker::EndContact(b2Contact* contact) {
  ColliderRecord* a = RecordOf(contact->GetFixtureA());
  ColliderRecord* b = RecordOf(contact->GetFixtureB());
  if (TriggerPair* pair = Find(a, b)) {
    pair->inBox2D = false;
    Touch(*pair);
  }
}

bool ContactTracker::Qualifies(const ColliderRecord& a, const ColliderRecord& b) const {
  return a.body != b.body && (a.trigger || b.trigger) && settings_.LayersMeet(LayerOf(a), LayerOf(b));
}

void ContactTracker::EndAllPairs(ColliderRecord* record) { EndPairs(record, [](const TriggerPair&) { return true; }); }

void ContactTracker::EndBrokenPairs(ColliderRecord* record) {
  EndPairs(record, [this](const TriggerPair& pair) { return !Qualifies(*pair.a, *pair.b); });
}

// Ends the chosen pairs of the record in the order of their keys, as the step's own
// callbacks go (a record's list is kept in no order).
void ContactTracker::EndPairs(ColliderRecord* record, const std::function<bool(const TriggerPair&)>& chosen) {
  std::vector<TriggerPair*> ending;
  for (TriggerPair* pair : record->pairs)
    if (chosen(*pair)) ending.push_back(pair);
  std::sort(ending.begin(), ending.end(),
            [](const TriggerPair* x, const TriggerPair* y) { return KeyOf(x->a, x->b) < KeyOf(y->a, y->b); });
  for (TriggerPair* pair : ending) EndPair(pair);
}

void ContactTracker::HandOverToBox2D(ColliderRecord* record) {
  for (TriggerPair* pair : record->pairs) {
    pair->inOwn = pair->candidate = false;
    Touch(*pair);
  }
}

void ContactTracker::SearchOwnOverlaps(const b2DynamicTree& nonDynamic, const std::vector<ColliderRecord*>& dirty) {
  // As Box2D's broadphase does: a collider whose fattened box changed looks for its
  // candidates again; then every candidate pair with a moved collider is tested.
  CandidateSearch search(*this, nonDynamic, found_);
  for (ColliderRecord* record : dirty) {
    if (!record->treeMoved) continue;
    for (TriggerPair* pair : record->pairs) pair->candidate = false;
    search.Run(record);
    for (ColliderRecord* other : found_) FindOrAdd(record, other).candidate = true;
  }
  for (ColliderRecord* record : dirty)
    for (TriggerPair* pair : record->pairs) {
      if (pair->inBox2D) continue;
      const bool overlaps = pair->candidate && ShapesOverlap(*pair->a, *pair->b);
      // A pair that stopped being a candidate may go; one that changed may report.
      if (overlaps != pair->inOwn || !pair->candidate) Touch(*pair);
      pair->inOwn = overlaps;
    }
}

void ContactTracker::TakeStepEvents(std::vector<ContactEvent>& out) {
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
  // Box2D reports begins in a deterministic order of its own.
  out.insert(out.end(), collisionsBegun_.begin(), collisionsBegun_.end());
  collisionsBegun_.clear();
  // Every overlapping pair stays, step after step; when no component hears a stay, only
  // the pairs that changed can say anything, and the step costs what changed.
  if (Component::StayHearing::Count() > 0)
    TakeEventsOfEveryPair(out);
  else
    TakeEventsOfTouchedPairs(out);
}

void ContactTracker::TakeEventsOfEveryPair(std::vector<ContactEvent>& out) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    it->second.touched = false;
    it = TakePairEvent(it, out);
  }
  touched_.clear();
}

void ContactTracker::TakeEventsOfTouchedPairs(std::vector<ContactEvent>& out) {
  // In key order, as the whole list would give them; a key may be there twice (a pair
  // ended and made anew) or name a pair that is gone.
  std::sort(touched_.begin(), touched_.end());
  touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
  for (uint64_t key : touched_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    it->second.touched = false;
    TakePairEvent(it, out);
  }
  touched_.clear();
}

ContactTracker::PairMap::iterator ContactTracker::TakePairEvent(PairMap::iterator it, std::vector<ContactEvent>& out) {
  TriggerPair& pair = it->second;
  if (pair.inBox2D || pair.inOwn) {
    out.push_back(MakeEvent(pair.reported ? ContactEvent::Kind::TriggerStay : ContactEvent::Kind::TriggerEnter,
                            pair.a, pair.b));
    pair.reported = true;
    return std::next(it);
  }
  if (pair.reported) out.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, pair.a, pair.b));
  pair.reported = false;
  return pair.candidate ? std::next(it) : Erase(it);
}

void ContactTracker::Touch(TriggerPair& pair) {
  if (pair.touched) return;
  pair.touched = true;
  touched_.push_back(KeyOf(pair.a, pair.b));
}

void ContactTracker::Forget(const Collider2D* collider) {
  auto names = [collider](const ContactEvent& e) { return e.a == collider || e.b == collider; };
  std::erase_if(queued_, names);
  std::erase_if(collisionsBegun_, names);
}

void ContactTracker::ForgetBodyObject(const GameObject* object) {
  for (ContactEvent& e : queued_) {
    if (e.bodyObjectA == object) e.bodyObjectA = nullptr;
    if (e.bodyObjectB == object) e.bodyObjectB = nullptr;
  }
}

int ContactTracker::pairCount() const {
  return static_cast<int>(std::count_if(pairs_.begin(), pairs_.end(),
                                        [](const auto& entry) { return entry.second.inBox2D || entry.second.inOwn; }));
}

uint64_t ContactTracker::KeyOf(const ColliderRecord* a, const ColliderRecord* b) {
  uint64_t low = std::min(a->id, b->id), high = std::max(a->id, b->id);
  return low << 32 | high;
}

TriggerPair& ContactTracker::FindOrAdd(ColliderRecord* a, ColliderRecord* b) {
  auto [it, added] = pairs_.try_emplace(KeyOf(a, b));
  TriggerPair& pair = it->second;
  if (added) {
    pair.a = a->id < b->id ? a : b;
    pair.b = a->id < b->id ? b : a;
    pair.slotInA = pair.a->pairs.size();
    pair.a->pairs.push_back(&pair);
    pair.slotInB = pair.b->pairs.size();
    pair.b->pairs.push_back(&pair);
    Touch(pair);
  }
  return pair;
}

size_t& ContactTracker::SlotIn(TriggerPair& pair, const ColliderRecord* record) {
  return pair.a == record ? pair.slotInA : pair.slotInB;
}

// The last pair of the record's list takes the leaving one's slot: a collider among
// thousands of overlapping ones leaves each pair in constant time.
void ContactTracker::Unlist(TriggerPair* pair, ColliderRecord* record) {
  std::vector<TriggerPair*>& list = record->pairs;
  const size_t slot = SlotIn(*pair, record);
  TriggerPair* last = list.back();
  list[slot] = last;
  SlotIn(*last, record) = slot;
  list.pop_back();
}

TriggerPair* ContactTracker::Find(const ColliderRecord* a, const ColliderRecord* b) {
  auto it = pairs_.find(KeyOf(a, b));
  return it == pairs_.end() ? nullptr : &it->second;
}

ContactTracker::PairMap::iterator ContactTracker::Erase(PairMap::iterator it) {
  TriggerPair* pair = &it->second;
  Unlist(pair, pair->a);
  Unlist(pair, pair->b);
  return pairs_.erase(it);
}

void ContactTracker::EndPair(TriggerPair* pair) {
  if (pair->reported) queued_.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, pair->a, pair->b));
  Erase(pairs_.find(KeyOf(pair->a, pair->b)));
}

ContactEvent ContactTracker::MakeEvent(ContactEvent::Kind kind, const ColliderRecord* a, const ColliderRecord* b) {
  auto bodyObjectOf = [](const ColliderRecord* r) -> GameObject* {
    GameObject* own = r->collider->gameObject();
    return r->body->isStatic() || r->body->object == own ? nullptr : r->body->object;
  };
  return ContactEvent{kind, a->collider, b->collider, bodyObjectOf(a), bodyObjectOf(b)};
}

}  // namespace lp
