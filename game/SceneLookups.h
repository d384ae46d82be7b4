#pragma once
// How components find the run-long objects and the scene's sound player. A scene brings
// its own copies of the persistent objects, which remove themselves at the end of the
// frame: the live instance is the one to use, found by name only while none lives yet.
#include <string>

#include "platform/core/World.h"

namespace lp {
class Component;
}

namespace leapling {

class AdManager;
class GameManager;
class GameMusicManager;
class GameSoundManager;

struct SceneLookups {
  static GameManager* Progress(lp::World& world);      // "GameManager"
  static GameMusicManager* Music(lp::World& world);    // "GameMusicManager"
  static AdManager* Ads(lp::World& world);             // "AdManager"
  static GameSoundManager* Sounds(lp::World& world);   // "GameSoundManager", the scene's own

  // `found`, which `who` cannot do without; a scene that lacks it is broken, and the
  // load fails naming the object and what it looked for.
  template <class T>
  static T& Require(T* found, const lp::Component& who, const char* what) {
    if (!found) Missing(who, what);
    return *found;
  }

 private:
  [[noreturn]] static void Missing(const lp::Component& who, const char* what);
};

}  // namespace leapling
