/*
 * Checks how a map's properties are laid over an already added level shell: plain keys set the
 * level controller, dotted keys name a component and its field, and "look" picks the sky colour.
 * The fixture supplies a builder with a camera and a level controller, and failures are compared
 * by message text.
 */
#include <gtest/gtest.h>

#include "game/level/LevelComponents.h"
#include "game/level/LevelManager.h"
#include "game/player/LevelMapLoader.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

using nlohmann::json;

class LevelMapLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lp::RegisterEngineComponents();
    leapling::RegisterLevelComponents();
    builder_.AddDocument(json::parse(R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "Camera"}]},
        {"name": "LevelManager", "components": [{"type": "LevelManager"}]}]})"));
  }
  template <class T>
  T& Shell() {
    // The component must exist in the shell, since the result is dereferenced without a check.
    return *dynamic_cast<T*>(builder_.FindComponentOfType(T::kTypeName));
  }
  // Applies the properties and finishes the scene, because some mistakes only surface in the
  // second step. The fixed text for success makes a missing error readable in the failure output.
  std::string Error(const json& properties) {
    try {
      leapling::LevelMapLoader::ApplyMapProperties(builder_, properties, "levels/9.tmj");
      builder_.Finish();
    } catch (const lp::LoadError& e) {
      return e.what();
    }
    return "(no error)";
  }
  lp::SceneBuilder builder_{"scenes/LevelShell.json"};
};

TEST_F(LevelMapLoaderTest, MapPropertiesSetTheLevelSettingsAndTheSky) {
  leapling::LevelMapLoader::ApplyMapProperties(
      builder_,
      {{"levelNumber", 9}, {"GameSecAllowed", 250}, {"isWater", true}, {"musicToPlay", 4}, {"look", "desert"},
       {"LevelManager.lerpSpeed", 7.5}},
      "levels/9.tmj");
  auto& level = Shell<leapling::LevelManager>();
  EXPECT_EQ(level.levelNumber, 9);
  EXPECT_EQ(level.GameSecAllowed, 250);
  EXPECT_TRUE(level.isWater);
  EXPECT_EQ(level.musicToPlay, 4);
  EXPECT_FLOAT_EQ(level.lerpSpeed, 7.5f);
  lp::Color sky = Shell<lp::Camera>().backgroundColor;
  EXPECT_FLOAT_EQ(sky.r, 1.f);
  // The desert sky's green part is the byte 0xe2, 226 of 255 or about 0.886.
  EXPECT_NEAR(sky.g, 0xe2 / 255.f, 1e-6);
}

TEST_F(LevelMapLoaderTest, UnknownOrBadPropertiesNameTheMapAndTheProperty) {
  struct Case {
    json properties;
    const char* expected;
  };
  const Case cases[] = {
      {{{"levelNumbr", 3}}, "levels/9.tmj: map property 'levelNumbr': not a level setting"},
      {{{"look", "candy"}}, "levels/9.tmj: map property 'look': unknown look \"candy\""},
      {{{"GameSecAllowed", "long"}},
       "levels/9.tmj: map property 'GameSecAllowed', LevelManager.GameSecAllowed: expected a whole number"},
      // A reference is resolved once the whole scene is built, and still blames the map.
      {{{"LevelManager.pausedPanel", "Nowhere"}},
       "levels/9.tmj: map property 'LevelManager.pausedPanel', LevelManager.pausedPanel: no object 'Nowhere'"},
      {{{"Boss.health", 3}}, "levels/9.tmj: map property 'Boss.health': the level shell has no Boss"},
  };
  // The cases share the fixture's one builder, so whatever a case leaves in it is still there for
  // the next.
  for (const auto& c : cases) {
    std::string error = Error(c.properties);
    // Position 0 means the message starts with the expected text; more may follow it.
    EXPECT_EQ(error.find(c.expected), 0u) << error;
  }
}

}  // namespace
