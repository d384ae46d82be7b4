/*
 * Checks where elements land on the screen, by building small trees and comparing the boxes of
 * freshly computed layout nodes with boxes worked out by hand. It covers anchors at two window
 * sizes, scaling and turning about a pivot, fields changed between layouts, objects without a
 * rectangle of their own, and a canvas placed in the world and seen through a camera.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "InterfaceTest.h"
#include "platform/render/Camera.h"

namespace lp::testing {
namespace {

// The window size is in real pixels, while the expected boxes are in virtual pixels with y down.
struct WindowCase {
  const char* name;
  int width, height;
  ScreenBox corner, panel, title, centre;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class AnchorTest : public InterfaceTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  // At 1280 by 720, Corner ends at x 1280 - 20 = 1260 and y 720 - 20 = 700, and its size of 100 by
  // 80 puts the other corner at 1160, 620. Panel loses 20 on every side. Title hangs 10 below
  // Panel's top, so its top is 20 + 10 = 30.
  void Build() {
    AddElement("Corner", nullptr, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 80});
    GameObject* panel = AddElement("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    AddElement("Title", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 50});
    AddElement("Centre", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  }
};

void ExpectBox(const UINode* node, const ScreenBox& want, const char* what) {
  // A missing node ends only this helper, before the pointer is used; the calling test goes on to
  // its other boxes.
  ASSERT_NE(node, nullptr) << what;
  ScreenBox got = BoxOf(*node);
  EXPECT_NEAR(got.left, want.left, 0.01f) << what;
  EXPECT_NEAR(got.top, want.top, 0.01f) << what;
  EXPECT_NEAR(got.right, want.right, 0.01f) << what;
  EXPECT_NEAR(got.bottom, want.bottom, 0.01f) << what;
}

TEST_P(AnchorTest, ElementsKeepToTheirAnchorsWhateverTheWindowSize) {
  const WindowCase& c = GetParam();
  // Replaces the size set by the fixture, and must come before the layouts that read it.
  ScreenMetrics::SetCurrent(ScreenMetrics::ForOutput(c.width, c.height));
  Build();
  // Each node is used up before the next lookup, which rebuilds the list it points into.
  ExpectBox(NodeOf("Corner"), c.corner, "corner");
  ExpectBox(NodeOf("Panel"), c.panel, "panel");
  ExpectBox(NodeOf("Title"), c.title, "title");
  ExpectBox(NodeOf("Centre"), c.centre, "centre");
}

// A phone 2340x1080 shows 1560x720 virtual pixels: the corner follows the real corner.
INSTANTIATE_TEST_SUITE_P(Windows, AnchorTest,
                         ::testing::Values(WindowCase{"Desktop16by9", 1280, 720,
                                                      {1160, 620, 1260, 700},
                                                      {20, 20, 1260, 700},
                                                      {540, 30, 740, 80},
                                                      {590, 310, 690, 410}},
                                           WindowCase{"Phone19by9", 2340, 1080,
                                                      {1440, 620, 1540, 700},
                                                      {20, 20, 1540, 700},
                                                      {680, 30, 880, 80},
                                                      {730, 310, 830, 410}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceTest, ScaleAndRotationTurnAnElementAndItsChildrenAboutItsPivot) {
  // The pivot is the badge's bottom left corner, which sits at the screen's centre (640, 360) and
  // stays there through every change below.
  GameObject* badge = AddElement("Badge", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50});
  badge->transform()->SetLocalScale({2, 2, 1});
  AddElement("Dot", badge, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  // Doubled to 200 by 100, the badge grows right and up from the pivot. Dot doubles with it to 20
  // by 20 and keeps to the top right corner, hence 820 to 840 and 260 to 280.
  ExpectBox(NodeOf("Badge"), {640, 260, 840, 360}, "scaled badge");
  ExpectBox(NodeOf("Dot"), {820, 260, 840, 280}, "dot in the scaled badge");

  badge->transform()->SetLocalScale({1, 1, 1});
  badge->transform()->SetLocalRotation(90);  // counter-clockwise: the badge now points up from its pivot
  // The width of 100 now runs upwards and the height of 50 to the left, giving x 590 to 640.
  ExpectBox(NodeOf("Badge"), {590, 260, 640, 360}, "turned badge");
  EXPECT_TRUE(NodeOf("Badge")->ContainsScreenPoint({600, 300}));
  // This point lies inside the badge as it was before turning, so a hit test that ignores the
  // rotation would fail here.
  EXPECT_FALSE(NodeOf("Badge")->ContainsScreenPoint({700, 340}));
}

TEST_F(InterfaceTest, AnimatedFieldsMoveElementsAtTheNextLayout) {
  GameObject* label = AddElement("Label", nullptr, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 40});
  ExpectBox(NodeOf("Label"), {10, 10, 210, 50}, "before");
  // An animation writes the field directly; nothing else needs telling.
  label->GetComponent<RectTransform>()->anchoredPosition = {30, -100};
  // Anchored at the top left with y up, so -100 means 100 below the top edge; the size stays as it
  // was.
  ExpectBox(NodeOf("Label"), {30, 100, 230, 140}, "after");
  EXPECT_EQ(label->GetComponent<RectTransform>()->rect().size(), (Vector2{200, 40}));
}

TEST_F(InterfaceTest, AnObjectWithoutARectTransformFillsItsParent) {
  GameObject* panel = AddElement("Panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200});
  world_->CreateObject("Backdrop", panel);
  // Panel reaches from canvas y 100 to 300, which is 720 - 300 = 420 to 620 on the screen.
  ExpectBox(NodeOf("Backdrop"), {100, 420, 400, 620}, "backdrop");
}

TEST_F(InterfaceTest, AWorldCanvasSitsAtItsObjectThroughTheCamera) {
  GameObject* eye = world_->CreateObject("Main Camera");
  // Set before any layout is built, since the floating canvas is placed through this camera.
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  GameObject* floating = world_->CreateObject("Floating");
  auto* canvas = floating->AddComponent<Canvas>();
  canvas->renderMode = CanvasMode::World;
  floating->AddComponent<RectTransform>()->sizeDelta = {128, 64};
  floating->transform()->SetPosition({2, 1, 0});
  // A half height of 5.625 units over 360 pixels makes 64 pixels a unit. The centre is at 640 + 2
  // * 64 = 768 and 360 - 64 = 296, with half of 128 by 64 to each side.
  ExpectBox(NodeOf("Floating"), {704, 264, 832, 328}, "at the default zoom");
  EXPECT_FLOAT_EQ(NodeOf("Floating")->rasterScale, 1.f);
  camera->orthographicSize = 5.625f / 2;  // twice as close
  // Now 128 pixels a unit: the centre moves to 896, 232 and the box doubles to 256 by 128. The
  // raster scale doubles along with it.
  ExpectBox(NodeOf("Floating"), {768, 168, 1024, 296}, "zoomed in");
  EXPECT_FLOAT_EQ(NodeOf("Floating")->rasterScale, 2.f);
}

}  // namespace
}  // namespace lp::testing
