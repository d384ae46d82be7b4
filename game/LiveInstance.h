#pragma once
// The one live instance a class keeps for a whole run (the progress store, the music,
// the ads), one in each world: the first one awake in a world claims it, a later copy
// in the same world gives way, and it is released when it is destroyed. Each world
// keeps its own, so no object of one world is ever handed another world's instance,
// which goes when its world does (two worlds live at once in the benchmarks and tools).
#include <algorithm>
#include <vector>

#include "platform/core/World.h"

namespace leapling {

template <class T>
class LiveInstance {
 public:
  // The live instance in `world`, or null when it has none.
  static T* In(const lp::World& world) {
    for (T* live : Live())
      if (live->world() == &world) return live;
    return nullptr;
  }
  // Makes `candidate` the live instance of its world unless that world has another
  // already; true when `candidate` is its world's live instance. Precondition: it is in
  // a world.
  static bool Claim(T& candidate) {
    if (T* live = In(*candidate.world())) return live == &candidate;
    Live().push_back(&candidate);
    return true;
  }
  // From the instance's OnDestroy; nothing for a copy that never claimed it.
  static void Release(const T& holder) { std::erase(Live(), &holder); }

 private:
  static std::vector<T*>& Live() {
    static std::vector<T*> live;
    return live;
  }
};

}  // namespace leapling
