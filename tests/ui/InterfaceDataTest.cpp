/*
 * Loads a menu written as JSON through the scene builder into the fixture's world, then checks its
 * layout, its named enum values and the method its button calls. A second load with a misspelt
 * method name must fail while building, long before anyone could press the button.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "InterfaceTest.h"
#include "platform/data/SceneBuilder.h"
#include "platform/ui/Text.h"

namespace lp::testing {
namespace {

// The interface as a level designer writes it: the field names of docs/rendering.md.
const char* kMenu = R"({"objects": [
  {"name": "MenuRecorder", "components": [{"type": "Recorder"}]},
  {"name": "Menu", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "anchoredPosition": [0, 40], "sizeDelta": [240, 96]},
      {"type": "Image", "color": "#3a9a46"},
      {"type": "Button", "onClick": [{"target": "MenuRecorder", "method": "Log", "arg": "play"}]}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Play", "fontSize": 40, "alignment": "MiddleCenter",
         "effect": "Outline", "effectColor": "#000000", "effectDistance": [2, 2]}]}]}]}]})";

TEST_F(InterfaceTest, AMenuFromDataLaysOutAndItsButtonCallsTheNamedMethod) {
  SceneBuilder builder("menu.json");
  builder.AddDocument(nlohmann::json::parse(kMenu));
  auto roots = builder.Finish();
  // The builder's objects join the world only here, so layout and lookups by name must come after.
  for (auto& root : roots) world_->Adopt(std::move(root));

  const UINode* play = NodeOf("Play");
  ASSERT_NE(play, nullptr);
  ScreenBox box = BoxOf(*play);
  // The anchor lies at 1280 / 2 = 640 and half the width of 240 is 120, giving 520; the bottom is
  // 720 - 40 = 680.
  EXPECT_NEAR(box.left, 520, 0.01f);
  EXPECT_NEAR(box.bottom, 680, 0.01f);
  auto* label = world_->Find("Menu/Play/Label")->GetComponent<Text>();
  EXPECT_EQ(label->alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(label->effect, TextEffect::Outline);

  // Inside the button, which spans y 584 to 680; the label on top lets the tap through.
  Tap(0, {640, 620});
  auto* menuRecorder = world_->Find("MenuRecorder")->GetComponent<Recorder>();
  EXPECT_EQ(menuRecorder->log, (std::vector<std::string>{"play"}));
}

TEST_F(InterfaceTest, AButtonCallingAnUnregisteredMethodIsALoadError) {
  std::string bad = kMenu;
  // The five characters replaced include both quotes.
  bad.replace(bad.find("\"Log\""), 5, "\"Logg\"");
  SceneBuilder builder("menu.json");
  builder.AddDocument(nlohmann::json::parse(bad));
  EXPECT_THROW(builder.Finish(), LoadError);
}

}  // namespace
}  // namespace lp::testing
