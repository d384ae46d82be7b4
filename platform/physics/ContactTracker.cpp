#include "platform/physics/ContactTracker.h"

#include <algorithm>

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
  return b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0, a.body->body->GetTransform(),
                       b.body->body->GetTransform());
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
    FindOrAdd(a, b).inBox2D = true;
  } else {
    collisionsBegun_.push_back(a->id < b->id ? MakeEvent(ContactEvent::Kind::CollisionEnter, a, b)
                                             : MakeEvent(ContactEvent::Kind::CollisionEnter, b, a));
  }
}

void ContactTracker::EndContact(b2Contact* contact) {
  ColliderRecord* a = RecordOf(contact->GetFixtureA());
  ColliderRecord* b = RecordOf(contact->GetFixtureB());
  if (TriggerPair* pair = Find(a, b)) pair->inBox2D = false;
}

bool ContactTracker::Qualifies(const ColliderRecord& a, const ColliderRecord& b) const {
  return a.body != b.body && (a.trigger || b.trigger) && settings_.LayersMeet(LayerOf(a), LayerOf(b));
}

void ContactTracker::EndAllPairs(ColliderRecord* record) {
  while (!record->pairs.empty()) EndPair(record->pairs.back());
}

void ContactTracker::EndBrokenPairs(ColliderRecord* record) {
  std::vector<TriggerPair*> broken;
  for (TriggerPair* pair : record->pairs)
    if (!Qualifies(*pair->a, *pair->b)) broken.push_back(pair);
  for (TriggerPair* pair : broken) EndPair(pair);
}

void ContactTracker::HandOverToBox2D(ColliderRecord* record) {
  for (TriggerPair* pair : record->pairs) pair->inOwn = pair->candidate = false;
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
    for (TriggerPair* pair : record->pairs)
      if (!pair->inBox2D) pair->inOwn = pair->candidate && ShapesOverlap(*pair->a, *pair->b);
}

void ContactTracker::TakeStepEvents(std::vector<ContactEvent>& out) {
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
  // Box2D reports begins in a deterministic order of its own.
  out.insert(out.end(), collisionsBegun_.begin(), collisionsBegun_.end());
  collisionsBegun_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    TriggerPair& pair = it->second;
    if (pair.inBox2D || pair.inOwn) {
      out.push_back(MakeEvent(pair.reported ? ContactEvent::Kind::TriggerStay : ContactEvent::Kind::TriggerEnter,
                              pair.a, pair.b));
      pair.reported = true;
      ++it;
      continue;
    }
    if (pair.reported) out.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, pair.a, pair.b));
    pair.reported = false;
    it = pair.candidate ? std::next(it) : Erase(it);
  }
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
    a->pairs.push_back(&pair);
    b->pairs.push_back(&pair);
  }
  return pair;
}

TriggerPair* ContactTracker::Find(const ColliderRecord* a, const ColliderRecord* b) {
  auto it = pairs_.find(KeyOf(a, b));
  return it == pairs_.end() ? nullptr : &it->second;
}

ContactTracker::PairMap::iterator ContactTracker::Erase(PairMap::iterator it) {
  TriggerPair* pair = &it->second;
  std::erase(pair->a->pairs, pair);
  std::erase(pair->b->pairs, pair);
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
