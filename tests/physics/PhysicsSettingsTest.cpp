// The physics data file: layer names, the collision matrix and gravity.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Layers.h"
#include "platform/physics/PhysicsSettings.h"

namespace {

// Checks how layer names, the matrix of layers that meet and gravity are set by code, read from
// text and loaded from the game's own file. The settings are one shared object, and the reference
// held here sees what a load changes in it. Layer names are kept apart from it in Layers. Because
// both outlive a test, TearDown puts both back, so that no test depends on the one before.
class PhysicsSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    lp::PhysicsSettings::Current().Reset();
    lp::Layers::SetNames({"Default"});
  }
  lp::PhysicsSettings& settings = lp::PhysicsSettings::Current();
};

TEST_F(PhysicsSettingsTest, WithoutAFileEveryLayerMeetsEveryLayer) {
  settings.Reset();
  EXPECT_TRUE(settings.LayersMeet(0, 31));
  EXPECT_TRUE(settings.LayersMeet(16, 16));
  EXPECT_EQ(settings.gravity(), lp::PhysicsSettings::kDefaultGravity);
  settings.SetLayersMeet(3, 7, false);
  // The pair was set as (3, 7) and is read the other way round: the matrix is symmetric.
  EXPECT_FALSE(settings.LayersMeet(7, 3));
  EXPECT_TRUE(settings.LayersMeet(3, 3));
}

TEST_F(PhysicsSettingsTest, AFileNamesTheLayersAndListsWhichMeet) {
  std::string error;
  // Layers under "meet" may be given by name or by number. Once a file is loaded, a pair it does
  // not list does not meet, so 8 with 8 and 0 with 0 are off.
  ASSERT_TRUE(lp::PhysicsSettings::LoadFromText(R"({
      "gravity": [0, -20],
      "layers": {"0": "Default", "8": "Player", "12": "Enemy", "16": "OutOfPlay"},
      "meet": {"Player": ["Enemy", "0"], "Enemy": ["Enemy"], "16": []}
    })", "test.json", &error)) << error;
  EXPECT_EQ(lp::Layers::Find("Enemy"), 12);
  EXPECT_EQ(lp::Layers::Name(16), "OutOfPlay");
  EXPECT_TRUE(settings.LayersMeet(8, 12));
  EXPECT_TRUE(settings.LayersMeet(12, 8));  // listed under one of the two is enough
  EXPECT_TRUE(settings.LayersMeet(0, 8));
  EXPECT_TRUE(settings.LayersMeet(12, 12));
  EXPECT_FALSE(settings.LayersMeet(8, 8));
  EXPECT_FALSE(settings.LayersMeet(16, 12));
  EXPECT_FALSE(settings.LayersMeet(0, 0));
  EXPECT_EQ(settings.gravity(), (lp::Vector2{0.f, -20.f}));
}

TEST_F(PhysicsSettingsTest, BadFilesAreRejectedWithAReasonAndChangeNothing) {
  // This pair serves as a marker. If a rejected file had reset the matrix, 1 and 2 would meet
  // again; if it had emptied it, 1 would no longer meet itself.
  settings.SetLayersMeet(1, 2, false);
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"layers": {"0": "Default"}, "meet": {"Default": ["Ground"]}})", "unknown layer 'Ground'"},
      {R"({"layers": {"32": "Far"}, "meet": {}})", "'32' is not a layer number"},
      {R"({"layers": {"1": "A", "2": "A"}, "meet": {}})", "'A' already names layer 1"},
      {R"({"layers": {"1": "7"}, "meet": {}})", "a name cannot be a number"},
      {R"({"layers": {"0": "Default"}})", "'meet' is missing"},
      {R"({"layers": {"0": "Default"}, "meet": {"Default": "Default"}})", "expected a list"},
      {R"({"layers": {}, "meet": {}, "gravity": [0]})", "gravity"},
      {R"({"layers": {}, "meet": {}, "colour": 1})", "unknown key 'colour'"},
      {"{\"layers\": {},\n \"meet\": {", "line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(lp::PhysicsSettings::LoadFromText(c.text, "bad.json", &error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    // The reason must be in the message together with the file name. For the last case, whose text
    // breaks off after a line break, it is the line number.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(settings.LayersMeet(1, 2));
    EXPECT_TRUE(settings.LayersMeet(1, 1));
  }
  std::string error;
  EXPECT_FALSE(lp::PhysicsSettings::Load("no/such/physics.json", &error));
  EXPECT_NE(error.find("no/such/physics.json"), std::string::npos);
}

// What the game's code relies on of the shipped matrix.
TEST_F(PhysicsSettingsTest, TheGamesFileLoadsWithTheLayersTheCodeSets) {
  std::string error;
  // The path starts at the source directory given by the build, so the test does not depend on the
  // directory it runs in.
  ASSERT_TRUE(lp::PhysicsSettings::Load(std::string(LEAPLING_SOURCE_DIR) + "/scenes/physics.json", &error)) << error;
  const struct {
    const char* name;
    int number;
  } layers[] = {{"Default", 0},   {"Player", 8},   {"PlayerBlinking", 9}, {"StompBox", 10},
                {"Ground", 11},   {"Enemy", 12},   {"WorldObject", 13},   {"Collectable", 14},
                {"Trigger", 15},  {"OutOfPlay", 16}, {"FlyingEnemy", 20}, {"Projectile", 21}};
  // These numbers must match the file, since a renumbered layer would put objects on another row
  // of the matrix.
  for (const auto& layer : layers) EXPECT_EQ(lp::Layers::Find(layer.name), layer.number) << layer.name;

  constexpr int kPlayer = 8, kGround = 11, kEnemy = 12, kTrigger = 15, kOut = 16, kFlying = 20, kBall = 21;
  // Out of play: seen only by the activation area and the shredders.
  for (int other : {kPlayer, kGround, kEnemy, kFlying, kBall}) EXPECT_FALSE(settings.LayersMeet(kOut, other)) << other;
  EXPECT_TRUE(settings.LayersMeet(kOut, kTrigger));
  // An enemy in play meets the hero, fireballs, the areas and the ground it walks on.
  for (int other : {kPlayer, kBall, kTrigger, kGround}) EXPECT_TRUE(settings.LayersMeet(kEnemy, other)) << other;
  EXPECT_FALSE(settings.LayersMeet(kPlayer, kBall));  // the hero's own fireballs
}

}  // namespace
