#include "platform/core/EngineContext.h"

namespace lp {

EngineContext::~EngineContext() { Clear(); }

EngineContext& EngineContext::Current() {
  static EngineContext current;
  return current;
}

void EngineContext::Reset() { Current().Clear(); }

void EngineContext::Clear() {
  // A member's destructor may reach a member made before it (a store flushing into the
  // data folder), so the last made goes first and leaves the index before it goes.
  while (!members_.empty()) {
    auto [type, member] = std::move(members_.back());
    members_.pop_back();
    index_.erase(type);
    member.reset();
  }
}

}  // namespace lp
