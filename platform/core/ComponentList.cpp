/*
 * Keeps the members sorted by creationIndex, so lookups are binary searches and the index must not
 * change while a component is listed. A raised revision_ tells a running visit that its position
 * may have shifted.
 */
#include "platform/core/ComponentList.h"

#include <algorithm>

namespace lp {

// Position of the first member with at least this index, or size() when there is none: with
// indices 3, 5, 9, asking for 6 gives 2.
size_t ComponentList::LowerBound(uint64_t creationIndex) const {
  auto it = std::lower_bound(items_.begin(), items_.end(), creationIndex,
                             [](const Component* c, uint64_t index) { return c->creationIndex() < index; });
  return static_cast<size_t>(it - items_.begin());
}

void ComponentList::Insert(Component* component) {
  size_t at = LowerBound(component->creationIndex());
  if (at < items_.size() && items_[at] == component) return;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), component);
  ++revision_;
}

void ComponentList::Erase(Component* component) {
  size_t at = LowerBound(component->creationIndex());
  if (at >= items_.size() || items_[at] != component) return;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  ++revision_;
}

bool ComponentList::Contains(const Component* component) const {
  size_t at = LowerBound(component->creationIndex());
  return at < items_.size() && items_[at] == component;
}

}  // namespace lp
