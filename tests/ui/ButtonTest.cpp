/*
 * Checks how pointers, scripted clicks and canvas groups turn into press, release and click calls
 * on buttons. The fixture places two buttons whose calls append to one shared log, and the tests
 * compare that log, order included. Entries add up over a test, so an expected list holds
 * everything logged since the start or the last clear.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace lp::testing {
namespace {

using Log = std::vector<std::string>;
using Type = PointerEvent::Type;

// Canvas points (y up) as the pointer's virtual pixels (y down) on a 1280x720 output.
constexpr Vector2 kRight{150, 720 - 150}, kJump{1130, 720 - 150}, kNowhere{640, 720 - 400};

// Right covers canvas x and y 70 to 230, and Jump covers x 1050 to 1210 at the same height, so
// kNowhere at canvas (640, 400) touches neither.
class ButtonTest : public InterfaceTest {
 protected:
  void SetUp() override {
    // The base fixture must run first, because it makes the world, canvas and recorder that
    // AddButton uses.
    InterfaceTest::SetUp();
    right_ = AddButton("Right", {150, 150}, {160, 160});
    jump_ = AddButton("Jump", {1130, 150}, {160, 160});
  }
  Button* right_ = nullptr;
  Button* jump_ = nullptr;
};

// One pointer event; the pointer number tells simultaneous touches apart.
struct Step {
  Type type;
  int64_t pointer;
  Vector2 at;
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  Log expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SequenceCase; failures then show the name instead of raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class ButtonSequenceTest : public ButtonTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ButtonSequenceTest, PointersPressReleaseAndClickButtons) {
  for (const Step& s : GetParam().steps) Pointer(s.type, s.pointer, s.at);
  EXPECT_EQ(log(), GetParam().expected);
  // Each sequence lifts every pointer it puts down, so neither button may still be held.
  EXPECT_FALSE(right_->isPressed());
  EXPECT_FALSE(jump_->isPressed());
}

// A click needs the pointer to go down and up on the same button, while press and release follow
// the first and last pointer holding it. With touches 1 and 2 on Right, lifting 1 over the button
// clicks while 2 still holds it, and lifting 2 elsewhere only releases, hence click before
// release. The lambda's names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonSequenceTest,
    ::testing::Values(
        SequenceCase{"TapClicks", {{Type::Down, 0, kRight}, {Type::Up, 0, kRight}},
                     {"press Right", "release Right", "click Right"}},
        SequenceCase{"UpElsewhereReleasesWithoutAClick", {{Type::Down, 0, kRight}, {Type::Up, 0, kNowhere}},
                     {"press Right", "release Right"}},
        SequenceCase{"SlidingOffAndUpElsewhereReleasesWithoutAClick",
                     {{Type::Down, 3, kRight}, {Type::Move, 3, kNowhere}, {Type::Up, 3, kNowhere}},
                     {"press Right", "release Right"}},
        SequenceCase{"DownElsewhereThenUpOnTheButtonDoesNothing", {{Type::Down, 0, kNowhere}, {Type::Up, 0, kRight}}, {}},
        SequenceCase{"TwoTouchesHoldTwoButtonsTogether",
                     {{Type::Down, 1, kRight}, {Type::Down, 2, kJump}, {Type::Up, 2, kJump}, {Type::Up, 1, kRight}},
                     {"press Right", "press Jump", "release Jump", "click Jump", "release Right", "click Right"}},
        SequenceCase{"TwoTouchesOnOneButtonPressItOnceAndReleaseItWithTheLast",
                     {{Type::Down, 1, kRight}, {Type::Down, 2, kRight}, {Type::Up, 1, kRight}, {Type::Up, 2, kNowhere}},
                     {"press Right", "click Right", "release Right"}},
        SequenceCase{"MouseAndTouchAreSeparatePointers",
                     {{Type::Down, 0, kJump}, {Type::Down, 7, kRight}, {Type::Up, 0, kJump}, {Type::Up, 7, kRight}},
                     {"press Jump", "press Right", "release Jump", "click Jump", "release Right", "click Right"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ANonInteractableButtonTakesThePointerButDoesNothing) {
  // A button behind the others, covering the whole screen, must not get their pointers.
  AddButton("Backdrop", {640, 360}, {1280, 720});
  // Children draw in order: moving the others after it puts it behind them.
  right_->gameObject()->SetParent(nullptr);
  // Both are detached before either returns, so the final order is Backdrop, Right, Jump.
  jump_->gameObject()->SetParent(nullptr);
  right_->gameObject()->SetParent(canvas_);
  jump_->gameObject()->SetParent(canvas_);
  right_->interactable = false;
  Tap(0, kRight);
  // An empty log also proves that the tap did not fall through to Backdrop.
  EXPECT_EQ(log(), Log{});
  EXPECT_EQ(right_->CurrentTint(), right_->disabledColor);
  right_->interactable = true;
  Tap(0, kRight);
  // Nothing but Backdrop lies at this point, which shows that it does take pointers of its own.
  Tap(0, kNowhere);
  EXPECT_EQ(log(), (Log{"press Right", "release Right", "click Right", "press Backdrop", "release Backdrop",
                        "click Backdrop"}));
}

TEST_F(ButtonTest, ACanvasGroupCanMakeEverythingBelowItNonInteractable) {
  // Stretched over the canvas with the same bottom left corner, so Right keeps its place on the
  // screen under the new parent.
  GameObject* controls = AddElement("Controls", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  right_->gameObject()->SetParent(controls);
  auto* group = controls->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(0, kRight);
  EXPECT_EQ(log(), Log{});
  EXPECT_FALSE(right_->IsInteractable());
  // A disabled group has no say, although its interactable field is still false.
  group->SetEnabled(false);
  EXPECT_TRUE(right_->IsInteractable());
  Tap(0, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "release Right", "click Right"}));
}

TEST_F(ButtonTest, WhatIsInFrontTakesThePointerUnlessItLetsPointersThrough) {
  // Covers canvas x and y 0 to 400, and so all of Right; being added later, it lies in front.
  GameObject* cover = AddElement("Cover", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
  cover->AddComponent<Image>()->color = {0, 0, 0, 0.3f};
  Tap(0, kRight);
  EXPECT_EQ(log(), Log{});

  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap(0, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "release Right", "click Right"}));

  // A label over a button lets pointers through by default.
  log().clear();
  // With the group blocking again and the image off, only the text's own default can let the tap
  // through.
  cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  cover->GetComponent<Image>()->SetEnabled(false);
  cover->AddComponent<Text>()->text = "Go!";
  Tap(0, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "release Right", "click Right"}));
}

TEST_F(ButtonTest, AHeldButtonThatStopsBeingInteractableLetsGoAtTheNextFrame) {
  Pointer(Type::Down, 1, kRight);
  right_->interactable = false;
  // Changing the field calls nothing by itself; the frame step notices it and releases without a
  // click.
  world_->Step(1.f / 60.f);
  EXPECT_EQ(log(), (Log{"press Right", "release Right"}));
  EXPECT_FALSE(right_->isPressed());
  // The button has already let go of pointer 1, so lifting it adds nothing to the log.
  Pointer(Type::Up, 1, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "release Right"}));
}

TEST_F(ButtonTest, ADeactivatedButtonForgetsItsPointersSilently) {
  Pointer(Type::Down, 1, kRight);
  // No release is logged here, unlike for a button that merely stops being interactable.
  right_->gameObject()->SetActive(false);
  Pointer(Type::Up, 1, kRight);
  right_->gameObject()->SetActive(true);
  // If pointer 1 still counted as holding, this second touch would log no new press, because only
  // the first holder presses.
  Tap(2, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "press Right", "release Right", "click Right"}));
}

TEST_F(ButtonTest, TheFramesPointerEventsAndScriptedClicksArriveThroughTheInputState) {
  std::vector<std::string> recorded;
  // The observer sees taps and scripted clicks alike; keeping only clicks leaves one name for
  // each.
  Input::State().SetObserver([&](const InputEvent& e) {
    if (e.type == InputEvent::Type::Click) recorded.push_back(e.objectName);
  });
  Input::State().PushPointer({Type::Down, 0, kJump});
  Input::State().PushPointer({Type::Up, 0, kJump});
  Input::State().QueueClick("Right");
  // Queued events wait for the frame step, which handles the pointers before the scripted clicks:
  // Jump comes before Right.
  world_->Step(1.f / 60.f);
  EXPECT_EQ(log(), (Log{"press Jump", "release Jump", "click Jump", "press Right", "release Right", "click Right"}));
  EXPECT_EQ(recorded, (std::vector<std::string>{"Jump", "Right"}));
}

TEST_F(ButtonTest, AScriptedClickOnNoButtonWarnsOnceAndDoesNothing) {
  right_->interactable = false;
  ::testing::internal::CaptureStderr();
  // A button that is not interactable is refused just like a name that does not exist.
  EXPECT_FALSE(ui().ClickByName("Right"));
  EXPECT_FALSE(ui().ClickByName("Right"));
  EXPECT_FALSE(ui().ClickByName("Nobody"));
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log(), Log{});
  // The first and last find agree when the name occurs no more than once, so a repeated warning
  // would tell them apart.
  EXPECT_EQ(warnings.find("'Right'"), warnings.rfind("'Right'")) << warnings;
  EXPECT_NE(warnings.find("'Nobody'"), std::string::npos) << warnings;
}

TEST_F(ButtonTest, CodeListenersRunAfterTheDataCalls) {
  // The listener may capture this, because TearDown destroys the world and its buttons while the
  // fixture is still alive.
  right_->AddListener(ButtonEvent::Click, [this] { log().push_back("listener"); });
  Tap(0, kRight);
  EXPECT_EQ(log(), (Log{"press Right", "release Right", "click Right", "listener"}));
}

}  // namespace
}  // namespace lp::testing
