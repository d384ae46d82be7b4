#pragma once
// Builds a level's Tiled map into the level shell: the engine's map loader with the
// game's choice of which map properties set which settings of the shell.
//
// Map properties: levelNumber, GameSecAllowed, isWater and musicToPlay set the fields of
// the shell's LevelManager; "look" (green, ice, desert, jungle, volcanic, castle,
// underground, underwater) sets the sky colour of the main camera; "Type.field" sets a
// field of the first component of that class in the shell. Anything else, and a map
// without exactly one hero, is a load error naming the map. Image layers become
// background strips (ScrollingBackground) whose parallax is the layer's parallax factor.
#include <string>

#include "platform/data/TiledMap.h"

namespace lp {
class SceneBuilder;
}

namespace leapling {

class LevelMapLoader {
 public:
  // Installs the loader for every scene that has a map (lp::SceneCatalog).
  static void Install();
  static lp::TiledMap::Options Options();
  // Builds the map at `mapPath` into the shell being built; throws lp::LoadError.
  static void Build(lp::SceneBuilder& builder, const std::string& mapPath);
};

}  // namespace leapling
