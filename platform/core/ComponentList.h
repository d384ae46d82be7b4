#pragma once
// Components kept in creation order for a pass that visits them. Members may be added
// and removed at any time, also from inside a visit (the one visited included): the
// pass then carries on after the last component it visited.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace lp {

class ComponentList {
 public:
  // Adding a member twice, or removing one that is not there, changes nothing.
  void Insert(Component* component);
  void Erase(Component* component);
  bool Contains(const Component* component) const;
  size_t size() const { return items_.size(); }
  // Removes every member `pred` holds for, in one sweep (many at once cost one pass).
  template <class Pred>
  void RemoveIf(Pred pred) {
    if (std::erase_if(items_, pred) > 0) ++revision_;
  }

  // Calls `visit` for each member created before `creationLimit` (see
  // Component::creationIndex), in creation order, including members added during the
  // pass behind the last one visited.
  template <class Visit>
  void ForEachCreatedBefore(uint64_t creationLimit, Visit visit);

 private:
  size_t LowerBound(uint64_t creationIndex) const;

  std::vector<Component*> items_;
  uint64_t revision_ = 0;  // rises with every change
};

template <class Visit>
void ComponentList::ForEachCreatedBefore(uint64_t creationLimit, Visit visit) {
  for (size_t i = 0; i < items_.size();) {
    Component* c = items_[i];
    uint64_t index = c->creationIndex();
    if (index >= creationLimit) return;
    uint64_t revision = revision_;
    visit(c);
    i = revision == revision_ ? i + 1 : LowerBound(index + 1);
  }
}

}  // namespace lp
