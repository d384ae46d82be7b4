// How a level's map sets up the level shell, and what the shell and the map must hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/LevelWorld.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneCatalog.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using nlohmann::json;

// The load error of a scene "broken" made of `shellFile` (below the folder's scenes/)
// and `map`, or "(no error)".
std::string LoadError(const GameProcess& process, const std::string& shellFile, const LevelMap& map) {
  // The file name matters: load errors quote it, and the expected texts begin with "broken.tmj".
  std::string mapPath = map.WriteTo(process.dataFolder() / "broken.tmj");
  lp::SceneCatalog::AddExtraScene({"broken", shellFile, mapPath});
  lp::World world;
  world.MakeCurrent();
  // A world of its own, so that a load that fails halfway leaves nothing behind for the next case.
  // Only a LoadError becomes text; any other exception escapes and fails the test.
  lp::SceneCatalog::Install(world);
  try {
    world.LoadSceneNow("broken");
  } catch (const lp::LoadError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(LevelMapLoaderTest, MapPropertiesSetTheLevelSettingsAndTheSky) {
  LevelMap map = LevelMap::Flat();
  // Covers both kinds of property: short names for common settings, and Type.field, which reaches
  // a field of a component directly.
  map.Property("musicToPlay", 4).Property("look", "desert").Property("LevelManager.lerpSpeed", 7.5);
  LevelWorld w(map, LevelSettings().Level(9).Seconds(250).Water());
  EXPECT_EQ(w.level().levelNumber, 9);
  EXPECT_EQ(w.level().GameSecAllowed, 250);
  EXPECT_TRUE(w.level().isWater);
  EXPECT_EQ(w.level().musicToPlay, 4);
  EXPECT_FLOAT_EQ(w.level().lerpSpeed, 7.5f);
  lp::Color sky = lp::Camera::MainIn(w.world())->backgroundColor;
  EXPECT_FLOAT_EQ(sky.r, 1.f);
  // The green part is 226 of 255, about 0.886, so it is compared with a small tolerance.
  EXPECT_NEAR(sky.g, 0xe2 / 255.f, 1e-6) << "the desert's sky";
}

TEST(LevelMapLoaderTest, WhatAMapMayNotSayIsALoadErrorNamingTheMap) {
  struct Case {
    const char* what;
    LevelMap map;
    const char* expected;
  };
  // H marks the hero. The two maps fall on either side of the one hero a level needs.
  LevelMap noHero({"....", "####"});
  LevelMap twoHeroes({".H.H", "####"});
  const Case cases[] = {
      {"more seconds than the clock shows", LevelMap::Flat().Property("GameSecAllowed", 350),
       "broken.tmj: map property 'GameSecAllowed', LevelManager.GameSecAllowed: expected a number from 0 to 349, "
       "got 350"},
      {"an unknown look", LevelMap::Flat().Property("look", "candy"),
       "broken.tmj: map property 'look': unknown value \"candy\" (one of: green ice desert"},
      {"a setting the level does not have", LevelMap::Flat().Property("levelNumbr", 3),
       "broken.tmj: map property 'levelNumbr': not a setting of this map (levelNumber, GameSecAllowed, isWater, "
       "musicToPlay, look, or Type.field)"},
      {"no hero", noHero, "broken.tmj: a level needs exactly one Hero object, this map has 0"},
      {"two heroes", twoHeroes, "broken.tmj: a level needs exactly one Hero object, this map has 2"},
  };
  // Each case gets a fresh process and data folder, so no scene or file of an earlier case is left
  // over.
  for (const auto& c : cases) {
    GameProcess process;
    std::string error = LoadError(process, "LevelShell.json", c.map);
    // The expected text may stand anywhere in the error, so a case can leave out a folder in front
    // or the rest of a long list.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  GameProcess process;
  // 349 is the highest value allowed. With 350 refused above, this pins the limit from both sides.
  EXPECT_EQ(LoadError(process, "LevelShell.json", LevelMap::Flat().Property("GameSecAllowed", 349)), "(no error)");
}

TEST(LevelMapLoaderTest, AShellMissingTheTimeLabelIsALoadErrorNamingTheFieldNotASilentLevel) {
  GameProcess process;
  // Starts from the real shell and takes one field away, so everything else stays valid and the
  // missing field is the only reason to fail.
  json shell = lp::JsonFile::Read(std::string(LEAPLING_SOURCE_DIR) + "/scenes/LevelShell.json");
  // Objects without a name count as "" and are passed over. Erasing the key does nothing in
  // components that do not have it.
  for (json& object : shell["objects"])
    if (object.value("name", "") == "LevelManager")
      for (json& component : object["components"]) component.erase("GameSecLeftText");
  process.dataFolder().Write("scenes/NoTimeLabel.json", shell.dump(1));
  // Both roots are needed: the changed shell lies in the process's folder, and the other assets
  // come from the source tree.
  lp::AssetPaths::SetRoots({process.dataFolder().path(), LEAPLING_SOURCE_DIR});
  // Compared as a whole, unlike the map errors, so the object, the field and the reason all have
  // to be there.
  EXPECT_EQ(LoadError(process, "NoTimeLabel.json", LevelMap::Flat()),
            "scenes/NoTimeLabel.json: object 'LevelManager', LevelManager.GameSecLeftText: required, but nothing "
            "is wired to it");
}

}  // namespace
}  // namespace leapling::testing
