/*
 * Checks that clip and controller data turn into the right objects, and that bad data is refused
 * with a message that leads to the place at fault. The reader tests pass JSON straight to
 * ClipReader and ControllerReader; ErrorOf turns a LoadError into text, and ExpectEachFails runs a
 * table of cases through it. The library tests go through AnimationLibrary and real files, where
 * names become paths and loaded data is shared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimationFixture.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipReader.h"
#include "platform/anim/ControllerReader.h"
#include "platform/core/AssetPaths.h"

namespace animtest {
namespace {

using json = nlohmann::json;

struct BadData {
  const char* data;
  std::vector<std::string> saysAll;  // parts the message must contain
};

// Returns the message of a LoadError, or a fixed text when the load succeeds, so that callers can
// compare success as a string too. Another kind of exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const lp::LoadError& e) {
    return e.what();
  }
  return "(no error)";
}

void ExpectEachFails(const std::vector<BadData>& cases, const std::function<void(const json&)>& load) {
  for (const BadData& c : cases) {
    // A syntax error in a case's own JSON is an exception of the JSON library, not a LoadError, so
    // it ends the test instead of passing for an expected failure.
    std::string message = ErrorOf([&] { load(json::parse(c.data)); });
    for (const std::string& part : c.saysAll)
      EXPECT_NE(message.find(part), std::string::npos) << "data: " << c.data << "\nmessage: " << message;
  }
}

class ClipReaderTest : public AnimationTest {
 protected:
  static constexpr const char* kFile = "scenes/animations/test/x.clip.json";
  // The data comes from memory; kFile goes along as the name the messages have to quote.
  static lp::AnimationClip Read(const json& data) { return lp::ClipReader::Read(data, "test/x", kFile); }
};

TEST_F(ClipReaderTest, BadClipsNameTheFileTrackKeyOrEventAndWhatIsWrong) {
  // Places count from one. A track is named by its number alone while its target is in doubt, and
  // with the target once that is known: keys at 0.2 and then 0.1 s fail as "track 1
  // (localRotation), key 2". A fault of the clip as a whole, such as a key at 1 s in a length of
  // 0.5 s, is looked for with the file name and no track.
  const std::vector<BadData> cases = {
      {R"({"lenght": 1})", {kFile, "unknown key \"lenght\""}},
      {R"({"loop": true})", {kFile, "a looping clip needs a length above 0"}},
      {R"({"tracks": [{"property": "position", "keys": [[0, 0]]}]})", {"track 1", "unknown property \"position\""}},
      {R"({"tracks": [{"property": "localPosition.w", "keys": [[0, 0]]}]})", {"track 1", "unknown axis \"w\""}},
      {R"({"tracks": [{"property": "active", "component": "CanvasGroup", "field": "alpha", "keys": [[0, 1]]}]})",
       {"track 1", "give either"}},
      {R"({"tracks": [{"component": "Nope", "field": "alpha", "keys": [[0, 1]]}]})",
       {"track 1", "unknown component class \"Nope\""}},
      {R"({"tracks": [{"component": "SpriteRenderer", "field": "colour", "keys": [[0, 1]]}]})",
       {"track 1", "SpriteRenderer has no field \"colour\""}},
      {R"({"tracks": [{"component": "SpriteRenderer", "field": "color.q", "keys": [[0, 1]]}]})",
       {"SpriteRenderer.color has no channel \"q\""}},
      {R"({"tracks": [{"component": "SpriteRenderer", "field": "sprite.x", "keys": [[0, "a"]]}]})",
       {"SpriteRenderer.sprite has no channel \"x\""}},
      {R"({"tracks": [{"property": "localRotation"}]})", {"track 1 (localRotation)", "needs \"keys\""}},
      {R"({"tracks": [{"property": "localRotation", "keys": [[0.2, 0], [0.1, 90]]}]})",
       {"track 1 (localRotation), key 2", "keys must be in time order"}},
      {R"({"tracks": [{"property": "localRotation", "keys": [[-1, 0]]}]})", {"key 1", "must not be negative"}},
      {R"({"tracks": [{"property": "localRotation", "keys": [[0]]}]})", {"key 1", "expected a key [time, value]"}},
      {R"({"tracks": [{"path": "Body", "component": "SpriteRenderer", "field": "sprite", "keys": [[0, 3]]}]})",
       {"track 1 (Body SpriteRenderer.sprite), key 1", "expected a string"}},
      {R"({"tracks": [{"property": "localPosition", "keys": [[0, [1]]]}]})",
       {"key 1", "expected a vector [x, y] or [x, y, z]"}},
      {R"({"tracks": [{"property": "localScale", "keys": [[0, [1, 1]], [1, [1, 1, 1]]]}]})",
       {"key 2", "expected a vector [x, y]"}},
      {R"({"tracks": [{"path": "Dust", "property": "active", "keys": [[0, 1]]}]})",
       {"track 1 (Dust active), key 1", "expected true or false"}},
      {R"({"tracks": [{"component": "SpriteRenderer", "field": "color", "keys": [[0, "red"]]}]})",
       {"track 1 (SpriteRenderer.color), key 1", "colour"}},
      {R"({"length": 0.5, "tracks": [{"property": "localRotation", "keys": [[0, 0], [1, 90]]}]})",
       {kFile, "a key or event at 1 s lies beyond the length 0.5 s"}},
      {R"({"events": [{"time": 0.1, "method": "Explode"}]})",
       {kFile, "event 1 (Explode)", "no component class registers a method \"Explode\""}},
      {R"({"events": [{"time": 0.1}]})", {"event 1", "needs \"time\" and \"method\""}},
      {R"({"events": [{"time": 0.1, "method": "Note", "arg": [1]}]})", {"event 1 (Note), arg", "argument"}},
  };
  ExpectEachFails(cases, [](const json& data) { Read(data); });
}

TEST_F(ClipReaderTest, LengthDefaultsToTheLatestKeyOrEventAndEventsAreInTimeOrder) {
  lp::AnimationClip clip = Read(json::parse(R"({
    "tracks": [{"property": "localRotation", "keys": [[0, 0], [0.4, 90]]}],
    "events": [{"time": 0.6, "method": "Note", "arg": "late"}, {"time": 0.1, "method": "Note", "arg": 2},
               {"time": 0.1, "method": "Hide", "arg": 0.5}]
  })"));
  // No length is given, so the clip ends at the later of its last key, 0.4 s, and its last event,
  // 0.6 s.
  EXPECT_FLOAT_EQ(clip.length, 0.6f);
  ASSERT_EQ(clip.events.size(), 3u);
  // The event at 0.6 s comes first in the data but last here. The arguments tell the three apart,
  // and also show that 2, 0.5 and a text keep their own types.
  EXPECT_EQ(clip.events[0].argument, lp::MethodArg(2));
  EXPECT_EQ(clip.events[1].argument, lp::MethodArg(0.5f)) << "equal times keep file order";
  EXPECT_EQ(clip.events[2].argument, lp::MethodArg(std::string("late")));
}

class ControllerReaderTest : public AnimationTest {
 protected:
  static constexpr const char* kFile = "scenes/animations/test/x.controller.json";
  // Gives the reader a clip source of its own in place of the library, so a controller can be read
  // here without a clip file.
  static lp::AnimatorController Read(const json& data) {
    auto clips = [](const std::string& name) -> std::shared_ptr<const lp::AnimationClip> {
      // Lets a case see how a clip's own error is passed on: the controller's file and state must
      // appear together with this whole text.
      if (name == "broken") throw lp::LoadError("scenes/animations/broken.clip.json: track 3: bad");
      auto clip = std::make_shared<lp::AnimationClip>();
      clip->name = name;
      return clip;
    };
    return lp::ControllerReader::Read(data, "test/x", kFile, clips);
  }
};

TEST_F(ControllerReaderTest, BadControllersNameTheFileAndThePlaceAtFault) {
  // The name "*" stands for any state in a transition, so a state may not use it. A transition
  // needs something to wait for, a condition or "atEnd", and a condition has to fit its parameter:
  // a bool takes "is", a float exactly one comparison, so "above" and "below" together are
  // refused.
  const std::vector<BadData> cases = {
      {R"({})", {kFile, "at least one state"}},
      {R"({"states": [{"name": "a"}], "transition": []})", {kFile, "unknown key \"transition\""}},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", {"state 2", "a second state named \"a\""}},
      {R"({"states": [{"name": "*"}]})", {"state 1", "a name other than"}},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})", {"defaultState", "unknown state \"b\""}},
      {R"({"states": [{"name": "a", "clip": "broken"}]})",
       {kFile, "state 1 (a)", "clip \"broken\"", "scenes/animations/broken.clip.json: track 3: bad"}},
      {R"({"parameters": {"isUp": "yes"}, "states": [{"name": "a"}]})", {"parameters \"isUp\"", "true/false"}},
      {R"({"parameters": {"isUp": true}, "states": [{"name": "a", "speedParameter": "isUp"}]})",
       {"state 1 (a)", "\"isUp\" is not a float parameter"}},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "c"}]})",
       {"transition 1, to", "unknown state \"c\""}},
      {R"({"states": [{"name": "a"}], "transitions": [{"to": "a"}]})", {"transition 1", "needs \"from\" and \"to\""}},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a"}]})",
       {"transition 1", "needs a condition or \"atEnd\""}},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "isX", "is": true}]}]})",
       {"transition 1, condition 1", "unknown parameter \"isX\""}},
      {R"({"parameters": {"isUp": false}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "isUp", "above": 0}]}]})",
       {"condition 1", "bool parameter \"isUp\" takes exactly \"is\""}},
      {R"({"parameters": {"speed": 0}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "speed", "is": true}]}]})",
       {"condition 1", "float parameter \"speed\" takes exactly one of"}},
      {R"({"parameters": {"speed": 0}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "speed", "above": 1, "below": 2}]}]})",
       {"condition 1", "takes exactly one of"}},
  };
  ExpectEachFails(cases, [](const json& data) { Read(data); });
}

TEST_F(ControllerReaderTest, AnyStateTransitionsAreTriedBeforeTheStatesOwn) {
  // Both transitions hold from "a"; the one from any state wins although it comes later.
  lp::Animator* animator = MakeAnimated("samples/Hero");
  animator->SetBool("isWalking", true);
  animator->SetBool("isJumping", true);
  // Both flags are up before this one frame, so it has to choose between the two transitions; the
  // state's own would have led to walk.
  Run(1);
  EXPECT_EQ(animator->CurrentStateName(), "jump");
}

// Adds nothing but a suite name of its own; the base empties the shared library before and after
// each test.
class AnimationLibraryTest : public AnimationTest {};

TEST_F(AnimationLibraryTest, ControllersShareTheClipsTheyName) {
  auto& library = lp::AnimationLibrary::Instance();
  auto hero = library.Controller("samples/Hero");
  EXPECT_EQ(hero->file, "scenes/animations/samples/Hero.controller.json");
  // Compares pointers, not contents: the state must hold the very clip object that the library
  // gives out for that name.
  EXPECT_EQ(hero->states[*hero->FindState("walk")].clip, library.Clip("samples/walk"));
  EXPECT_EQ(library.Controller("samples/Hero"), hero) << "loaded once";
}

TEST_F(AnimationLibraryTest, MissingAndMalformedFilesAreLoadErrorsNamingThem) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(testing::TempDir()) / "anim_library_test";
  fs::create_directories(root / "scenes/animations");
  std::ofstream(root / "scenes/animations/typo.clip.json") << "{\n  \"length\": 1,\n}\n";
  lp::AssetPaths::AddRoot(root.string());
  auto& library = lp::AnimationLibrary::Instance();
  EXPECT_NE(ErrorOf([&] { library.Clip("samples/nothing"); }).find("scenes/animations/samples/nothing.clip.json"),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { library.Controller("nothing"); }).find("scenes/animations/nothing.controller.json"),
            std::string::npos);
  std::string typo = ErrorOf([&] { library.Clip("typo"); });
  EXPECT_NE(typo.find("typo.clip.json: line 3"), std::string::npos) << typo;
}

TEST_F(AnimationLibraryTest, EverySampleFileLoads) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(LEAPLING_SOURCE_DIR) / "scenes/animations";
  int loaded = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "samples")) {
    // Relative to the animations folder and not to samples, since library names keep that part;
    // generic_string gives forward slashes on Windows too. So samples/walk.clip.json becomes the
    // name samples/walk.
    std::string relative = fs::relative(entry.path(), folder).generic_string();
    for (const std::string suffix : {".clip.json", ".controller.json"}) {
      if (!relative.ends_with(suffix)) continue;
      std::string name = relative.substr(0, relative.size() - suffix.size());
      // A file that fails is reported by name and the loop goes on to the rest.
      EXPECT_EQ(ErrorOf([&] {
                  if (suffix == ".clip.json")
                    lp::AnimationLibrary::Instance().Clip(name);
                  else
                    lp::AnimationLibrary::Instance().Controller(name);
                }),
                "(no error)")
          << relative;
      ++loaded;
    }
  }
  // Without this, a folder with no matching files would pass.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace animtest
