/*
 * Finds a world's managers in two steps: first the class's live instance, then, while none is
 * claimed, the component on the object with the agreed name. A failed lookup gives null, which
 * Require in the header turns into the LoadError that Missing builds.
 */
#include "game/SceneLookups.h"

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "platform/core/World.h"

namespace leapling {

namespace {
template <class T>
T* OnObjectNamed(lp::World& world, const char* name) {
  // Null both when no object has the name and when that object carries no T.
  lp::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

GameManager* SceneLookups::Progress(lp::World& world) {
  GameManager* live = GameManager::InstanceIn(world);
  return live ? live : OnObjectNamed<GameManager>(world, "GameManager");
}

GameMusicManager* SceneLookups::Music(lp::World& world) {
  GameMusicManager* live = GameMusicManager::InstanceIn(world);
  return live ? live : OnObjectNamed<GameMusicManager>(world, "GameMusicManager");
}

AdManager* SceneLookups::Ads(lp::World& world) {
  AdManager* live = AdManager::InstanceIn(world);
  return live ? live : OnObjectNamed<AdManager>(world, "AdManager");
}

// Goes by name alone, since GameSoundManager claims no live instance in its Awake.
GameSoundManager* SceneLookups::Sounds(lp::World& world) {
  return OnObjectNamed<GameSoundManager>(world, "GameSoundManager");
}

void SceneLookups::Missing(const lp::Component& who, const char* what) {
  throw lp::LoadError("scene '" + who.world()->activeSceneName() + "': object '" + who.gameObject()->Path() + "', " +
                      who.TypeName() + ": " + what + " is missing");
}

}  // namespace leapling
