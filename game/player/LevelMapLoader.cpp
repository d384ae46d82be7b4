/*
 * Turns a map's custom properties into field values on the components of the level shell. Install
 * hands the scene catalog a loader that builds the map with these options, and the map builder
 * receives ApplyMapProperties as its callback. Each property is sorted by its key and written
 * through Apply. Whatever does not fit ends in a LoadError that names the map and the property.
 */
#include "game/player/LevelMapLoader.h"

#include <array>
#include <utility>

#include "platform/core/World.h"
#include "platform/data/SceneCatalog.h"

namespace leapling {

namespace {
using nlohmann::json;

constexpr std::array<const char*, 4> kLevelSettings = {"levelNumber", "GameSecAllowed", "isWater", "musicToPlay"};

// The sky behind each look's background strips.
constexpr std::array<std::pair<const char*, const char*>, 8> kLookSkies = {{
    {"green", "#8fd3ff"},
    {"ice", "#cdeeff"},
    {"desert", "#ffe2a8"},
    {"jungle", "#9fe0b4"},
    {"volcanic", "#5c2c2a"},
    {"castle", "#2d2438"},
    {"underground", "#1c1b2b"},
    {"underwater", "#2f74b8"},
}};

// Never gives back null: a shell without the type stops the load with an error.
lp::Component& ShellComponent(lp::SceneBuilder& builder, const std::string& type, const std::string& where) {
  lp::Component* c = builder.FindComponentOfType(type);
  if (!c) throw lp::LoadError(where + ": the level shell has no " + type);
  return *c;
}

// Wraps the value in a one-field json object so that it goes through the builder's ordinary field
// setting, under the component's own path.
void Apply(lp::SceneBuilder& builder, const std::string& type, const std::string& field, const json& value,
           const std::string& where) {
  lp::Component& c = ShellComponent(builder, type, where);
  // A bad value is the map's fault, not the shell's, also when a reference resolves later.
  lp::SceneBuilder::BlameScope blame(builder, where, c.gameObject()->Path());
  builder.ApplyFields(c, json{{field, value}}, c.gameObject()->Path());
}

const char* SkyOf(const json& look, const std::string& where) {
  // The string test comes first because asking json for a string throws its own type error on a
  // number. Such a value matches no entry and reaches the message below, which lists the known
  // looks. "ice" gives "#cdeeff".
  for (const auto& [name, sky] : kLookSkies)
    if (look.is_string() && look.get<std::string>() == name) return sky;
  std::string known;
  for (const auto& entry : kLookSkies) known += std::string(" ") + entry.first;
  throw lp::LoadError(where + ": unknown look " + look.dump() + " (looks:" + known + ")");
}
}  // namespace

void LevelMapLoader::Install() {
  lp::SceneCatalog::SetMapLoader([](lp::SceneBuilder& builder, const std::string& mapPath) {
    lp::TiledMap::Build(builder, mapPath, Options());
  });
}

lp::TiledMap::Options LevelMapLoader::Options() {
  lp::TiledMap::Options options;
  options.applyMapProperties = &LevelMapLoader::ApplyMapProperties;
  return options;
}

// Plain setting names are tested before the dot. "Camera.backgroundColor" splits at its first dot
// into type and field. Json objects run in key order, and capitals sort before small letters, so
// that key is applied before "look", which then sets the same field again and wins.
void LevelMapLoader::ApplyMapProperties(lp::SceneBuilder& builder, const json& properties,
                                        const std::string& mapName) {
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    const std::string& key = it.key();
    std::string where = mapName + ": map property '" + key + "'";
    bool levelSetting = false;
    for (const char* name : kLevelSettings) levelSetting = levelSetting || key == name;
    size_t dot = key.find('.');
    if (levelSetting) Apply(builder, "LevelManager", key, it.value(), where);
    else if (key == "look") Apply(builder, "Camera", "backgroundColor", SkyOf(it.value(), where), where);
    else if (dot != std::string::npos) Apply(builder, key.substr(0, dot), key.substr(dot + 1), it.value(), where);
    else throw lp::LoadError(where + ": not a level setting (levelNumber, GameSecAllowed, isWater, musicToPlay, "
                             "look, or Type.field)");
  }
}

}  // namespace leapling
