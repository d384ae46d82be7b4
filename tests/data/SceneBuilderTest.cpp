/*
 * Tests how scene and prefab JSON turns into objects and components, and which error comes out
 * when the data is wrong. Walker and Guard list their fields in Reflect, and the fixture registers
 * both so that a "type" in the data can name them. Build parses a text, feeds it to a SceneBuilder
 * and returns the finished roots, still outside any world; BuildError does the same and returns
 * the error's text. Prefabs come from files that a test writes below a temporary root before it
 * builds a scene that uses them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneBuilder.h"

namespace {

using json = nlohmann::json;

enum class Mood { Calm = 1, Angry = 2 };
// Maps the names used in JSON to values. The error for an unknown name lists them in this order.
const lp::EnumNames kMoodNames = {{"Calm", 1}, {"Angry", 2}};

// Has a field for each kind of value the tests set. Reflect gives the JSON key of each, and a key
// it does not list is refused, as 'sped' is below. The initial values are what a field keeps when
// the data says nothing.
class Walker : public lp::Component {
  LP_COMPONENT(Walker)
 public:
  float speed = 1;
  int lives = 3;
  bool brave = false;
  std::string label;
  lp::Vector2 offset;
  lp::Color tint;
  lp::LayerMask mask;
  Mood mood = Mood::Calm;
  lp::GameObject* marker = nullptr;
  Walker* friendWalker = nullptr;
  std::vector<lp::GameObject*> waypoints;
  // Points to a prefab rather than to an object of the scene; the data writes it as an object with
  // a "prefab" key.
  lp::GameObject* shot = nullptr;
  lp::MethodCall onDone;
  int pokes = 0;
  // Called from data through onDone. SetUp registers it under its name, and the counter lets a
  // test see that the call arrived.
  void Poke() { ++pokes; }
  void Reflect(lp::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("lives", lives);
    v.Field("brave", brave);
    v.Field("label", label);
    v.Field("offset", offset);
    v.Field("tint", tint);
    v.Field("mask", mask);
    // Takes the name table too, because the enum's value alone does not tell the names used in the
    // data.
    v.Enum("mood", mood, kMoodNames);
    v.Field("marker", marker);
    v.Field("friendWalker", friendWalker);
    v.Field("waypoints", waypoints);
    v.Field("shot", shot);
    v.Field("onDone", onDone);
  }
};

// A component whose wiring the scene must fill, with numbers in ranges.
class Guard : public lp::Component {
  LP_COMPONENT(Guard)
 public:
  lp::GameObject* post = nullptr;
  Walker* partner = nullptr;
  bool patrols = false;
  lp::GameObject* turnPoint = nullptr;  // needed only by a guard that patrols
  int lives = 1;
  float reach = 1;
  void Reflect(lp::FieldVisitor& v) override {
    // Leaving this null is a load error in a scene but allowed in a prefab on its own.
    v.Required("post", post);
    v.Required("partner", partner);
    v.Field("patrols", patrols);
    // patrols is visited just before, so the condition is passed as the visitor has left it. The
    // last argument is the wording for the error: "required when patrols".
    v.RequiredWhen("turnPoint", turnPoint, patrols, "patrols");
    // Both ends belong to the range: 9 loads, while 10 and -1 are refused.
    v.Field("lives", lives, lp::FieldRange{0, 9});
    v.Field("reach", reach, lp::FieldRange{0.5, 2});
  }
};

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test of this fixture, so registering the same type again in one process has
    // to be allowed.
    lp::ComponentRegistry::Instance().Register<Walker>().Method("Poke", &Walker::Poke);
    lp::ComponentRegistry::Instance().Register<Guard>();
    // The process id keeps test programs that run side by side out of each other's files.
    root_ = std::filesystem::temp_directory_path() / ("lp_data_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "scenes/prefabs");
    lp::AssetPaths::SetRoots({root_.string()});
    // The library is shared by the whole process; a prefab from an earlier test must not stand in
    // for a file that this one writes.
    lp::PrefabLibrary::Clear();
  }
  void TearDown() override {
    lp::PrefabLibrary::Clear();
    std::filesystem::remove_all(root_);
  }
  void WriteFile(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next call reads it. The folder has to exist already.
    std::ofstream(root_ / relative) << text;
  }
  std::vector<std::unique_ptr<lp::GameObject>> Build(const std::string& text) {
    lp::SceneBuilder builder("scenes/test.json");
    // The path is only a label for error messages here; the text comes from the argument.
    builder.AddDocument(lp::JsonFile::Parse(text, "scenes/test.json"));
    return builder.Finish();
  }
  std::string BuildError(const std::string& text) {
    try {
      Build(text);
    } catch (const lp::LoadError& e) {
      // Only a LoadError counts as refused data. Another exception leaves this function and fails
      // the test.
      return e.what();
    }
    // A fixed text stands for success, so that cases which should load can compare with it.
    return "(no error)";
  }
  std::filesystem::path root_;
};

TEST_F(DataTest, FieldsOfEveryKindAreSetFromTheirJsonForms) {
  // Other comes after Hero in the text, yet Hero's fields point to it: references do not depend on
  // the order of the objects.
  auto roots = Build(R"({"objects": [
    {"name": "Hero", "tag": "Player", "layer": 8, "active": false,
     "transform": {"position": [2, 3], "rotation": 90, "scale": [-1, 1]},
     "components": [{"type": "Walker", "enabled": false, "speed": 6.5, "lives": 5, "brave": true,
        "label": "hi", "offset": [1, -1], "tint": "#ff000080", "mask": [0, 8], "mood": "Angry",
        "marker": "./Foot", "friendWalker": "Other", "waypoints": ["Other", "Hero/Foot"],
        "onDone": {"target": "Other", "method": "Poke"}}],
     "children": [{"name": "Foot"}]},
    {"name": "Other", "components": [{"type": "Walker"}]}]})");
  ASSERT_EQ(roots.size(), 2u);
  lp::GameObject& hero = *roots[0];
  auto* w = hero.GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(hero.tag, "Player");
  EXPECT_EQ(hero.layer(), 8);
  EXPECT_FALSE(hero.activeSelf());
  // Two numbers are enough for a 3D value: z is 0 for a position and 1 for a scale.
  EXPECT_EQ(hero.transform()->localPosition(), (lp::Vector3{2, 3, 0}));
  EXPECT_EQ(hero.transform()->localScale(), (lp::Vector3{-1, 1, 1}));
  EXPECT_FLOAT_EQ(hero.transform()->localRotation(), 90);
  EXPECT_FALSE(w->enabled());
  EXPECT_FLOAT_EQ(w->speed, 6.5f);
  EXPECT_EQ(w->lives, 5);
  EXPECT_TRUE(w->brave);
  EXPECT_EQ(w->label, "hi");
  EXPECT_EQ(w->offset, (lp::Vector2{1, -1}));
  EXPECT_FLOAT_EQ(w->tint.r, 1);
  // The last two digits of the colour are its alpha: 0x80 is 128 of 255.
  EXPECT_NEAR(w->tint.a, 128.f / 255.f, 1e-6);
  // The list holds layer numbers, one bit each: 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(w->mask.value, (1u << 0) | (1u << 8));
  EXPECT_EQ(w->mood, Mood::Angry);
  // "./Foot" starts at the component's own object, while "Hero/Foot" in waypoints starts at a
  // root; both reach the same child.
  EXPECT_EQ(w->marker, hero.FindChild("Foot"));
  // The data names an object, and the field's type makes the loader pick that object's Walker.
  EXPECT_EQ(w->friendWalker, roots[1]->GetComponent<Walker>());
  EXPECT_EQ(w->waypoints, (std::vector<lp::GameObject*>{roots[1].get(), hero.FindChild("Foot")}));
  ASSERT_TRUE(w->onDone.Invoke());
  // The call has to reach the Walker on the target, Other, though onDone itself belongs to Hero's.
  EXPECT_EQ(roots[1]->GetComponent<Walker>()->pokes, 1);
}

TEST_F(DataTest, BadDataNamesTheFileTheObjectAndTheField) {
  struct Case {
    const char* scene;
    const char* expected;
  };
  // The number cases lie just past a limit. 2147483648 is one above the largest int, and 1e39
  // exceeds the largest float, about 3.4e38. In 32 bits, 4294967296 would wrap to an empty mask
  // and 4294967299 to layer 3.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "speed": "fast"}]}]})",
       "scenes/test.json: object 'A', Walker.speed: expected a number, got \"fast\""},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Walker", "offset": [1]}]}]}]})",
       "scenes/test.json: object 'A/B', Walker.offset: expected a 2D vector [x, y], got [1]"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "sped": 1}]}]})",
       "scenes/test.json: object 'A': Walker has no field 'sped'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Flier"}]}]})",
       "scenes/test.json: object 'A': unknown component type 'Flier'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mood": "Sleepy"}]}]})",
       "Walker.mood: expected one of \"Calm\" \"Angry\", got \"Sleepy\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "marker": "Nowhere/X"}]}]})",
       "scenes/test.json: object 'A', Walker.marker: no object 'Nowhere/X' in this file"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "onDone": {"target": "A", "method": "Explode"}}]}]})",
       "no component of 'A' has a method 'Explode' that data may call"},
      {R"({"objects": [{"name": "A", "layer": "NoSuchLayer"}]})", "object 'A': layer \"NoSuchLayer\" is not a layer"},
      {R"({"objects": [{"name": "A", "colour": "red"}]})", "object 'A': unknown key 'colour'"},
      {R"({"objects": [{"name": "A", "prefab": "Missing"}]})", "prefab 'Missing': scenes/prefabs/Missing.json: no such file"},
      {"{\"objects\": [\n  {\"name\": \"A\",,}]}", "scenes/test.json: line 2, column"},
      // Numbers beyond what their field holds are refused, never wrapped or cast out of range.
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "speed": 1e39}]}]})",
       "Walker.speed: expected a number within a float's range, got 1e+39"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "lives": 2147483648}]}]})",
       "Walker.lives: expected a whole number from -2147483648 to 2147483647, got 2147483648"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mask": 4294967296}]}]})",
       "Walker.mask: expected a list of layer names, got 4294967296"},
      {R"({"objects": [{"name": "A", "layer": 4294967299}]})", "object 'A': layer 4294967299 is not a layer"},
  };
  for (const auto& c : cases) {
    std::string message = BuildError(c.scene);
    // A part of the message is enough, so a case may leave out the file name or the parser's own
    // wording.
    EXPECT_NE(message.find(c.expected), std::string::npos) << "scene: " << c.scene << "\nmessage: " << message;
  }
}

TEST_F(DataTest, RequiredWiringLeftEmptyAndNumbersOutOfRangeAreLoadErrors) {
  // One object serves both wires: it is the post itself, and its Walker is the partner.
  const char* wired = R"({"name": "Post", "components": [{"type": "Walker"}]})";
  struct Case {
    const char* guard;
    const char* expected;  // empty: it loads
  };
  const Case cases[] = {
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "lives": 9, "reach": 0.5})", ""},
      {R"({"type": "Guard", "partner": "Post"})",
       "scenes/test.json: object 'Camp/G', Guard.post: required, but nothing is wired to it"},
      {R"({"type": "Guard", "post": "Post", "partner": null})", "Guard.partner: required, but nothing is wired to it"},
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "patrols": true})",
       "object 'Camp/G', Guard.turnPoint: required when patrols, but nothing is wired to it"},
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "patrols": true, "turnPoint": "Post"})", ""},
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "lives": 10})",
       "object 'Camp/G', Guard.lives: expected a number from 0 to 9, got 10"},
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "lives": -1})", "expected a number from 0 to 9"},
      {R"({"type": "Guard", "post": "Post", "partner": "Post", "reach": 2.01})",
       "Guard.reach: expected a number from 0.5 to 2, got 2.01"},
  };
  for (const auto& c : cases) {
    // The guard sits under Camp, so the error has to give the whole path 'Camp/G' and not just the
    // object's name.
    std::string scene = std::string(R"({"objects": [)") + wired +
                        R"(, {"name": "Camp", "children": [{"name": "G", "components": [)" + c.guard + "]}]}]}";
    std::string message = BuildError(scene);
    // Tests the first character: an empty expected text marks a case that must load.
    if (c.expected[0])
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.guard << "\n" << message;
    else
      EXPECT_EQ(message, "(no error)") << c.guard;
  }
}

TEST_F(DataTest, APrefabLeavesItsRequiredWiringToTheSceneThatPlacesIt) {
  WriteFile("scenes/prefabs/Sentry.json", R"({"name": "Sentry", "components": [{"type": "Guard"}]})");
  // Loading the template by itself does not enforce the required fields; that happens when a scene
  // places it.
  EXPECT_NO_THROW(lp::PrefabLibrary::Get("Sentry")) << "a template may leave it empty";
  // The instance gives no name, so the error reports it under the prefab's own, 'Sentry'.
  EXPECT_NE(BuildError(R"({"objects": [{"prefab": "Sentry"}]})").find("object 'Sentry', Guard.post: required"),
            std::string::npos);
  // The instance's Guard entry fills the fields of the prefab's Guard instead of adding a second
  // one, which would leave the first unwired.
  EXPECT_EQ(BuildError(R"({"objects": [{"name": "Post", "components": [{"type": "Walker"}]},
      {"prefab": "Sentry", "components": [{"type": "Guard", "post": "Post", "partner": "Post"}]}]})"),
            "(no error)");
}

TEST_F(DataTest, PrefabInstancesTakeOverridesAndKeepTheirInnerReferences) {
  // marker is written from the prefab's root name, and must still resolve when an instance renames
  // that root to E1.
  WriteFile("scenes/prefabs/Enemy.json", R"({"name": "Enemy", "layer": 12,
    "components": [{"type": "Walker", "speed": 2, "marker": "Enemy/Body/StompLevel"}],
    "children": [{"name": "Body", "children": [{"name": "StompLevel", "transform": {"position": [0, 0.5]}}]}]})");
  // E1 changes the prefab in two ways: a component entry of a type it already has, and an override
  // keyed by the path below the root. E2 changes only its name, to show what the prefab gives by
  // itself.
  auto roots = Build(R"({"objects": [
    {"prefab": "Enemy", "name": "E1", "transform": {"position": [10, 1]},
     "components": [{"type": "Walker", "lives": 9}],
     "overrides": {"Body/StompLevel": {"transform": {"position": [0, 0.8]}}}},
    {"prefab": "Enemy", "name": "E2"}]})");
  ASSERT_EQ(roots.size(), 2u);
  auto* w1 = roots[0]->GetComponent<Walker>();
  auto* w2 = roots[1]->GetComponent<Walker>();
  EXPECT_EQ(roots[0]->name, "E1");
  EXPECT_EQ(roots[0]->layer(), 12);
  EXPECT_FLOAT_EQ(w1->speed, 2) << "the prefab's value stays where the instance says nothing";
  EXPECT_EQ(w1->lives, 9);
  // 3 is Walker's own default: the prefab sets no lives, and E1's 9 must not reach E2.
  EXPECT_EQ(w2->lives, 3);
  EXPECT_EQ(w1->marker, roots[0]->FindChild("Body/StompLevel")) << "a reference inside the prefab points into the copy";
  EXPECT_EQ(w2->marker, roots[1]->FindChild("Body/StompLevel"));
  EXPECT_FLOAT_EQ(w1->marker->transform()->localPosition().y, 0.8f);
  EXPECT_FLOAT_EQ(w2->marker->transform()->localPosition().y, 0.5f) << "overrides touch one instance only";
}

TEST_F(DataTest, EachEntryOfATypeMakesOrSetsOneComponentOfThatType) {
  WriteFile("scenes/prefabs/Pair.json", R"({"name": "Pair",
    "components": [{"type": "Walker", "speed": 2}, {"type": "Walker", "speed": 3}]})");
  // Entries pair with the prefab's Walkers by their place among entries of that type. The empty
  // first entry steps over the first Walker, so that lives 7 lands on the second.
  auto roots = Build(R"({"objects": [
    {"name": "Two", "components": [{"type": "Walker", "lives": 1}, {"type": "Walker", "lives": 2}]},
    {"prefab": "Pair", "components": [{"type": "Walker"}, {"type": "Walker", "lives": 7}, {"type": "Walker", "lives": 8}]}]})");
  auto two = roots[0]->GetComponents<Walker>();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->lives, 1);
  EXPECT_EQ(two[1]->lives, 2);
  auto pair = roots[1]->GetComponents<Walker>();
  ASSERT_EQ(pair.size(), 3u) << "a third entry adds a third component";
  EXPECT_FLOAT_EQ(pair[0]->speed, 2);
  EXPECT_EQ(pair[0]->lives, 3) << "an entry that sets nothing leaves the prefab's first as it was";
  EXPECT_FLOAT_EQ(pair[1]->speed, 3);
  EXPECT_EQ(pair[1]->lives, 7);
  EXPECT_EQ(pair[2]->lives, 8);
}

TEST_F(DataTest, InstantiateRemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
  WriteFile("scenes/prefabs/Shot.json", R"({"name": "Shot"})");
  // Gun's fields mix targets inside its tree, Muzzle by both path forms, with targets outside it,
  // Target and the prefab Shot. The copy has to treat the two groups differently.
  auto roots = Build(R"({"objects": [
    {"name": "Gun", "components": [{"type": "Walker", "marker": "./Muzzle", "friendWalker": "Gun/Muzzle",
      "waypoints": ["./Muzzle", "Target"], "shot": {"prefab": "Shot"}, "onDone": {"target": "./Muzzle", "method": "Poke"}}],
     "children": [{"name": "Muzzle", "components": [{"type": "Walker"}]}]},
    {"name": "Target"}]})");
  lp::World world;
  // Ownership moves to the world and leaves null entries in roots, so from here on the objects are
  // looked up by name.
  for (auto& r : roots) world.Adopt(std::move(r));
  lp::GameObject* gun = world.Find("Gun");
  lp::GameObject* copy = world.Instantiate(gun, lp::Vector3{5, 0, 0});
  auto* original = gun->GetComponent<Walker>();
  auto* copied = copy->GetComponent<Walker>();
  lp::GameObject* copyMuzzle = copy->FindChild("Muzzle");
  EXPECT_EQ(copied->marker, copyMuzzle);
  EXPECT_EQ(copied->friendWalker, copyMuzzle->GetComponent<Walker>());
  EXPECT_EQ(copied->waypoints[0], copyMuzzle);
  EXPECT_EQ(copied->waypoints[1], world.Find("Target")) << "references outside the copied tree stay";
  // The prefab is not part of the copied tree, so both guns point to the same one.
  EXPECT_EQ(copied->shot, original->shot);
  // The target inside a method call is remapped like a plain reference; otherwise the copy's event
  // would go to the original's Muzzle.
  EXPECT_EQ(copied->onDone.target, copyMuzzle);
  EXPECT_FLOAT_EQ(copy->transform()->position().x, 5);
}

}  // namespace
