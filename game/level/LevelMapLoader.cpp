/*
 * Gives the engine's Tiled loader this game's property bindings and checks what it built. Install
 * registers Build with the scene catalog; Build then passes a fresh Options to TiledMap and counts
 * the heroes afterwards.
 */
#include "game/level/LevelMapLoader.h"

#include "game/player/PlayerController.h"
#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SceneCatalog.h"

namespace leapling {

namespace {

// Each name is both the map property and the LevelManager field it sets, so renaming one means
// renaming the other.
const char* const kLevelSettings[] = {"levelNumber", "GameSecAllowed", "isWater", "musicToPlay"};

// The sky behind each look's background strips.
const std::vector<std::pair<std::string, std::string>> kLookSkies = {
    {"green", "#8fd3ff"},     {"ice", "#cdeeff"},    {"desert", "#ffe2a8"},      {"jungle", "#9fe0b4"},
    {"volcanic", "#5c2c2a"}, {"castle", "#2d2438"}, {"underground", "#1c1b2b"}, {"underwater", "#2f74b8"},
};

void CheckOneHero(const lp::SceneBuilder& builder, const std::string& mapPath) {
  size_t heroes = builder.FindComponentsOfType(PlayerController::kTypeName).size();
  if (heroes != 1)
    throw lp::LoadError(mapPath + ": a level needs exactly one Hero object, this map has " +
                        std::to_string(heroes));
}

}  // namespace

void LevelMapLoader::Install() { lp::SceneCatalog::SetMapLoader(&LevelMapLoader::Build); }

lp::TiledMap::Options LevelMapLoader::Options() {
  lp::TiledMap::Options options;
  for (const char* setting : kLevelSettings) options.mapProperties.push_back({setting, "LevelManager", setting, {}});
  // Here the property's text is translated through the table: a look of "ice" sets backgroundColor
  // to "#cdeeff".
  options.mapProperties.push_back({"look", "Camera", "backgroundColor", kLookSkies});
  options.stripComponent = "ScrollingBackground";
  return options;
}

void LevelMapLoader::Build(lp::SceneBuilder& builder, const std::string& mapPath) {
  lp::TiledMap::Build(builder, mapPath, Options());
  // The count has to follow the build, because it searches the components the builder holds by
  // then.
  CheckOneHero(builder, mapPath);
}

}  // namespace leapling
