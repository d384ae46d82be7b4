/*
 * Checks what the interface paints, by drawing into a painter that records its calls instead of
 * making pixels. The tests build small trees of images, texts and buttons, draw them and compare
 * the number, order, colour and size of the recorded calls. Fields are changed directly between
 * draws, and each new draw must show them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "InterfaceTest.h"
#include "RecordingPainter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace lp::testing {
namespace {

// The image helper stretches each element over its whole parent, so images overlap and an opaque
// one could hide those before it.
class InterfaceDrawTest : public InterfaceTest {
 protected:
  GameObject* AddImage(const std::string& name, GameObject* parent, Color color) {
    GameObject* g = AddElement(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    g->AddComponent<Image>()->color = color;
    return g;
  }
  std::vector<DrawCall> Draw() {
    // A new painter for each call, so the result holds one frame's calls and indices start at
    // zero.
    RecordingPainter painter;
    UISystem::Draw(*world_, painter, ScreenMetrics::Current());
    return painter.calls;
  }
};

TEST_F(InterfaceDrawTest, CanvasGroupAlphasMultiplyDownTheTree) {
  GameObject* outer = AddImage("Outer", nullptr, {1, 0, 0, 0.8f});
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = AddImage("Inner", outer, {0, 1, 0, 1});
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* label = AddElement("Label", inner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* text = label->AddComponent<Text>();
  text->text = "3";
  text->color = {1, 1, 1, 1};

  auto calls = Draw();
  ASSERT_EQ(calls.size(), 3u);
  // Outer's own 0.8 times its group's 0.5 is 0.4. Inner starts at 1 and passes both groups, 0.5 *
  // 0.5 = 0.25, and the label inherits the same factor without a group of its own.
  EXPECT_FLOAT_EQ(calls[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(calls[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(calls[2].color.a, 0.25f);
  EXPECT_EQ(calls[2].kind, DrawCall::Kind::Text);

  // The animation track writes the field; the next frame shows it.
  outer->GetComponent<CanvasGroup>()->alpha = 0.f;
  // Zero at the top must reach the children too, whatever their own groups say.
  for (const DrawCall& c : Draw()) EXPECT_FLOAT_EQ(c.color.a, 0.f);
}

TEST_F(InterfaceDrawTest, OnlyActiveObjectsAndEnabledGraphicsAreDrawn) {
  // Translucent, so that none of these screen-filling images hides the others.
  AddImage("Shown", nullptr, {1, 1, 1, 0.5f});
  AddImage("Hidden", nullptr, {1, 1, 1, 0.5f})->SetActive(false);
  AddImage("Off", nullptr, {1, 1, 1, 0.5f})->GetComponent<Image>()->SetEnabled(false);
  GameObject* ignoredGroup = AddImage("IgnoredGroup", nullptr, {1, 1, 1, 0.5f});
  auto* group = ignoredGroup->AddComponent<CanvasGroup>();
  group->alpha = 0.f;
  group->SetEnabled(false);
  auto calls = Draw();
  // Shown and IgnoredGroup remain; the alpha of 0 in the disabled group must not count, so the
  // second keeps its 0.5.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[1].color.a, 0.5f);
}

TEST_F(InterfaceDrawTest, AnOpaquePanelOverTheWholeScreenHidesWhatIsDrawnBeforeIt) {
  // Inset by 50 on every side, so this opaque image does not cover the screen itself.
  AddImage("Behind", nullptr, {1, 0, 0, 1})->GetComponent<RectTransform>()->sizeDelta = {-100, -100};
  GameObject* panel = AddImage("Panel", nullptr, {0, 0, 1, 1});
  GameObject* label = AddElement("Label", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  label->AddComponent<Text>()->text = "Level 1";
  struct Case {
    const char* what;
    std::function<void()> change;
    bool covers;
  };
  // The cases run in order on the same panel, and each change first undoes what made the one
  // before fail, so that a single reason is tested at a time.
  const Case cases[] = {
      {"an opaque plain panel", [] {}, true},
      {"a faded one", [&] { panel->AddComponent<CanvasGroup>()->alpha = 0.9f; }, false},
      {"a smaller one", [&] {
         panel->GetComponent<CanvasGroup>()->alpha = 1.f;
         // Leaves a gap of one pixel at the left and right edges, which is enough to show what is
         // behind.
         panel->GetComponent<RectTransform>()->sizeDelta = {-2, 0};
       }, false},
      {"a turned one", [&] {
         // Larger than the screen, so the size is no longer the reason; the rotation is.
         panel->GetComponent<RectTransform>()->sizeDelta = {200, 200};
         panel->transform()->SetLocalRotation(10.f);
       }, false},
      {"a picture", [&] {
         // Upright and still oversized, so only the named sprite keeps the panel from counting as
         // a cover.
         panel->transform()->SetLocalRotation(0.f);
         panel->GetComponent<Image>()->sprite.name = "ui/panel";
       }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(UISystem::CoversScreen(*world_, ScreenMetrics::Current()), c.covers) << c.what;
    auto calls = Draw();
    // Panel and label when covered, with Behind as a third call otherwise.
    ASSERT_EQ(calls.size(), c.covers ? 2u : 3u) << c.what;
    // Behind is pure red and the panel has no red, so the first call's red tells which was drawn
    // first.
    EXPECT_EQ(calls[0].color.r, c.covers ? 0.f : 1.f) << c.what << ": what is behind is drawn only when it shows";
  }
}

TEST_F(InterfaceDrawTest, CanvasesDrawBySortingOrderAndElementsParentFirst) {
  // Made before the other images, so drawing in order of creation would put its blue image first
  // and fail the test.
  GameObject* top = world_->CreateObject("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  GameObject* topImage = AddImage("TopImage", top, {0, 0, 1, 0.5f});
  AddImage("Back", nullptr, {1, 0, 0, 0.5f});
  AddImage("Front", canvas_->transform()->Find("Back")->gameObject(), {0, 1, 0, 0.5f});
  (void)topImage;
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].color.r, 1.f);  // Back, on the canvas of order 0
  EXPECT_EQ(calls[1].color.g, 1.f);  // its child Front
  EXPECT_EQ(calls[2].color.b, 1.f);  // the canvas of order 5 over both
}

TEST_F(InterfaceDrawTest, AButtonTintsItsImageWhenPressedAndWhenNotInteractable) {
  Button* b = AddButton("Play", {640, 360}, {200, 100});
  b->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
  EXPECT_FLOAT_EQ(Draw()[0].color.r, 1.f);
  Pointer(PointerEvent::Type::Down, 0, {640, 360});
  // The image's red is 1, so the drawn red equals the tint itself.
  EXPECT_FLOAT_EQ(Draw()[0].color.r, b->pressedColor.r);
  Pointer(PointerEvent::Type::Up, 0, {640, 360});
  b->interactable = false;
  DrawCall disabled = Draw()[0];
  EXPECT_FLOAT_EQ(disabled.color.r, b->disabledColor.r);
  // The tint multiplies alpha as well, so the image's own 0.8 remains a factor.
  EXPECT_FLOAT_EQ(disabled.color.a, 0.8f * b->disabledColor.a);
}

TEST_F(InterfaceDrawTest, APreservedAspectSpriteFitsInsideItsRectangle) {
  GameObject* icon = AddElement("Icon", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
  auto* image = icon->AddComponent<Image>();
  image->sprite.name = "hero/idle";  // 64 x 64
  image->preserveAspect = true;
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Sprite);
  // The smaller of the scales 300 / 64 and 100 / 64 is used, so the square picture becomes 100 by
  // 100; without the aspect it stretches to the full 300.
  EXPECT_NEAR(calls[0].quad.size.x, 100.f, 1e-3f);
  EXPECT_NEAR(calls[0].quad.size.y, 100.f, 1e-3f);
  image->preserveAspect = false;
  EXPECT_NEAR(Draw()[0].quad.size.x, 300.f, 1e-3f);
}

}  // namespace
}  // namespace lp::testing
