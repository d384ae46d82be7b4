#pragma once
// How the objects of a level find, on creation, the parts every level scene has: the
// level controller as the one component of its class in the scene, the hero as the one
// the level controller found on its creation, the sound-effect player and the progress
// store by their scene objects' names. The level
// shell and the map loader guarantee all four, so a missing one is a programmer error.
namespace lp {
class World;
}

namespace leapling {

class GameManager;
class GameSoundManager;
class LevelManager;
class PlayerController;

struct LevelLookup {
  static LevelManager& Level(const lp::World& world);
  static PlayerController& Hero(const lp::World& world);
  // The scene object "GameSoundManager".
  static GameSoundManager& Sounds(const lp::World& world);
  // The live store, or the one on the scene object "GameManager".
  static GameManager& Store(const lp::World& world);
};

}  // namespace leapling
