// Keys and the gamepad reach the interface through one focused button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "RecordingPainter.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace lp::testing {
namespace {

using Log = std::vector<std::string>;

// A menu of two rows:      Play    Options
//                          Back    Sound    Rate
class FocusTest : public InterfaceTest {
 protected:
  // The input state outlives a single test, so keys held by an earlier one are let go before the
  // menu is built. Positions are canvas points with y up: the row at 500 is the upper one.
  void SetUp() override {
    InterfaceTest::SetUp();
    Input::State().ReleaseAll();
    Input::State().BeginFrame();
    AddButton("Play", {300, 500}, {200, 100});
    AddButton("Options", {700, 500}, {200, 100});
    AddButton("Back", {300, 300}, {120, 100});
    AddButton("Sound", {640, 300}, {120, 100});
    AddButton("Rate", {980, 300}, {120, 100});
  }
  void TearDown() override {
    Input::State().ReleaseAll();
    Input::State().BeginFrame();
    InterfaceTest::TearDown();
  }
  // One frame in which `key` goes down (and comes up again after the interface has seen it).
  void Press(Key key) {
    // The order matters: a new input frame, the key going down, the interface's turn, and only
    // then the question whether the press is still there.
    InputState& input = Input::State();
    input.BeginFrame();
    input.SetKey(key, true);
    ui().BeginFrame();
    // False means that the interface took the press for itself.
    pressSeen_ = input.GetKeyDown(key);
    // Letting go in a further frame makes the next Press of the same key a fresh press.
    input.BeginFrame();
    input.SetKey(key, false);
  }
  // Empty when no button holds the focus, which is also the state before the first key.
  std::string Focused() {
    const Button* b = ui().focus().focused();
    return b ? b->gameObject()->name : "";
  }
  // Unlike Focused, this names a starting button even while none holds the focus. The layout is
  // rebuilt on each call, so moved or hidden buttons count at once; the size is that of the
  // fixture's screen.
  std::string Shown() {
    const Button* b = ui().focus().Shown(UILayout::Build(*world_, ScreenMetrics::Current()), {1280, 720});
    return b ? b->gameObject()->name : "";
  }
  Button& ButtonNamed(const std::string& name) { return *world_->Find(name)->GetComponent<Button>(); }
  // A full-screen dialog in front, on a canvas of its own, with one button.
  GameObject* OpenDialog() {
    GameObject* dialog = world_->CreateObject("Dialog");
    dialog->AddComponent<Canvas>()->sortingOrder = 10;
    // Stretched over the whole screen, its image covers the menu buttons behind, which is what
    // keeps the focus inside the dialog.
    GameObject* backdrop = AddElement("Backdrop", dialog, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->AddComponent<Image>();
    AddButton("Close", {640, 360}, {100, 100}, dialog);
    return dialog;
  }

  bool pressSeen_ = false;  // whether the game still saw the press after the interface
};

TEST_F(FocusTest, TheFocusStartsTopLeftOrOnTheButtonMarkedToStart) {
  // No key has been pressed yet, so this is the button the focus would start on.
  EXPECT_EQ(Shown(), "Play");
  ButtonNamed("Sound").defaultFocus = true;
  EXPECT_EQ(Shown(), "Sound");
}

TEST_F(FocusTest, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdges) {
  struct Move {
    Key key;
    const char* lands;
  };
  // Each row starts where the one before landed, so the order matters. The first press already
  // moves on from Play. Up from Sound at x 640 goes to Options, 60 to the side, rather than Play,
  // 340 to the side. At an edge the focus stays put, yet the arrow is still taken from the game.
  const Move moves[] = {
      {Key::Right, "Options"}, {Key::Right, "Rate"},  // the only button further right lies below
      {Key::Left, "Sound"},    {Key::Up, "Options"},  {Key::Left, "Play"},
      {Key::Down, "Back"},     {Key::Left, "Back"},   {Key::Up, "Play"},
      {Key::Up, "Play"},       {Key::Down, "Back"},   {Key::Right, "Sound"},
  };
  for (const Move& m : moves) {
    Press(m.key);
    EXPECT_EQ(Focused(), m.lands);
    EXPECT_FALSE(pressSeen_) << "the interface took the arrow";
  }
}

TEST_F(FocusTest, ConfirmAndJumpPressTheFocusedButtonAndTheGameDoesNotSeeThem) {
  Press(Key::Right);
  log().clear();
  // One key press gives the whole press, release and click before Press returns.
  Press(Key::Enter);
  EXPECT_EQ(log(), (Log{"press Options", "release Options", "click Options"}));
  EXPECT_FALSE(pressSeen_);
  log().clear();
  Press(Key::Space);
  EXPECT_EQ(log(), (Log{"press Options", "release Options", "click Options"}));
  EXPECT_FALSE(pressSeen_);
}

TEST_F(FocusTest, ButtonsThatCannotBePressedAreSkipped) {
  // Three separate ways to rule a button out: its own interactable state, its navigable flag and a
  // group on its object. Only Play and Back remain, one above the other, so Right finds nothing
  // from either.
  ButtonNamed("Sound").SetInteractable(false);
  ButtonNamed("Options").navigable = false;
  world_->Find("Rate")->AddComponent<CanvasGroup>()->interactable = false;
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Play");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Back");
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Back");
}

TEST_F(FocusTest, ADialogInFrontTakesTheFocusAndGivesItBackWhenItCloses) {
  // Moves off the starting button, so that the last check can tell a remembered focus from a fresh
  // start on Play.
  Press(Key::Down);
  ASSERT_EQ(Focused(), "Back");
  GameObject* dialog = OpenDialog();
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Close") << "the buttons behind the dialog are covered";
  log().clear();
  Press(Key::Enter);
  EXPECT_EQ(log(), (Log{"press Close", "release Close", "click Close"}));
  dialog->SetActive(false);
  EXPECT_EQ(Shown(), "Back");
}

TEST_F(FocusTest, ButtonsOffTheScreenAreNotReached) {
  // Now covers x 1400 to 1600, past the right edge at 1280, so Right from Play goes to Sound in
  // the lower row.
  world_->Find("Options")->GetComponent<RectTransform>()->anchoredPosition = {1500, 500};
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Sound");
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Rate");
  // Play is higher than Rate but 680 to the side against 200 up, and does not count as lying that
  // way.
  Press(Key::Up);
  EXPECT_EQ(Focused(), "Rate");
}

TEST_F(FocusTest, WithoutAButtonToFocusTheKeysAreLeftToTheGame) {
  // With no button left to navigate to, arrows and confirm keys alike must stay visible to the
  // game.
  for (const char* name : {"Play", "Options", "Back", "Sound", "Rate"}) ButtonNamed(name).navigable = false;
  for (Key key : {Key::Right, Key::Space, Key::Enter}) {
    Press(key);
    EXPECT_TRUE(pressSeen_);
  }
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(Shown(), "");
}

TEST_F(FocusTest, TheRingIsDrawnAroundTheFocusedButtonOnly) {
  // Puts the focus on Back, whose box the limits below describe.
  Press(Key::Down);
  RecordingPainter painter;
  UISystem::Draw(*world_, painter, ScreenMetrics::Current());
  // Everything after the last button's own image is the ring.
  std::vector<DrawCall> ring;
  // Gold is told from the other fills by strong red with little blue.
  for (const DrawCall& c : painter.calls)
    if (c.kind == DrawCall::Kind::Fill && c.color.a > 0 && c.color.r > 0.9f && c.color.b < 0.5f) ring.push_back(c);
  ASSERT_EQ(ring.size(), 4u) << "four gold sides";
  // Start values far outside the screen, so the first side replaces them all.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  // Quads hold a centre and a size, so each edge lies half a size away. Back's centre at canvas y
  // 300 is 720 - 300 = 420 on the screen, and half its height gives 370 to 470.
  for (const DrawCall& c : ring) {
    left = std::min(left, c.quad.center.x - c.quad.size.x / 2);
    right = std::max(right, c.quad.center.x + c.quad.size.x / 2);
    top = std::min(top, c.quad.center.y - c.quad.size.y / 2);
    bottom = std::max(bottom, c.quad.center.y + c.quad.size.y / 2);
  }
  // "Back" covers x 240..360 and y 370..470 on the screen (y down); the ring lies just outside.
  EXPECT_LT(left, 240);
  // The ring may stand out by less than 20 pixels on the left and right.
  EXPECT_GT(left, 220);
  EXPECT_GT(right, 360);
  EXPECT_LT(right, 380);
  EXPECT_LT(top, 370);
  EXPECT_GT(bottom, 470);
}

TEST_F(FocusTest, ADisabledButtonLosesTheFocus) {
  Press(Key::Right);
  ASSERT_EQ(Focused(), "Options");
  world_->Find("Options")->SetActive(false);
  // The focus is gone without a frame in between, and the button shown falls back to the starting
  // one.
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(Shown(), "Play");
}

}  // namespace
}  // namespace lp::testing
