#include "game/level/LevelLookup.h"

#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "platform/core/World.h"

namespace leapling {

LevelManager& LevelLookup::Level(const lp::World& world) {
  LevelManager* level = world.FindObjectOfType<LevelManager>();
  assert(level && "the object plays in a level scene, which has a level controller");
  return *level;
}

PlayerController& LevelLookup::Hero(const lp::World& world) {
  // Found once, by the level controller on its creation (before the map's objects,
  // which the scene builds after the shell), instead of a search of every component
  // by every object that asks.
  PlayerController* hero = Level(world).player;
  assert(hero && "the object plays in a level scene, whose level controller has found the hero");
  return *hero;
}

GameSoundManager& LevelLookup::Sounds(const lp::World& world) {
  lp::GameObject* object = world.Find("GameSoundManager");
  GameSoundManager* sounds = object ? object->GetComponent<GameSoundManager>() : nullptr;
  assert(sounds && "every scene has its sound-effect player on the object GameSoundManager");
  return *sounds;
}

GameManager& LevelLookup::Store(const lp::World& world) {
  if (GameManager* live = GameManager::InstanceIn(world)) return *live;
  lp::GameObject* object = world.Find("GameManager");
  GameManager* store = object ? object->GetComponent<GameManager>() : nullptr;
  assert(store && "every scene has the progress store on the object GameManager");
  return *store;
}

}  // namespace leapling
