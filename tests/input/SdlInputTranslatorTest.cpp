/*
 * Feeds hand-made SDL events to the translator and reads the outcome from the InputState it writes
 * to. Keyboard keys, gamepad buttons and the stick can all hold the same logical key, which goes
 * up only when the last of them lets go. Edges last until the next BeginFrame, so the tests step
 * the frame wherever an earlier edge would blur the answer. No SDL device or window is needed.
 */
#include "platform/input/SdlInputTranslator.h"

#include <gtest/gtest.h>

namespace {

using lp::Action;
using lp::Key;

SDL_Event KeyEvent(SDL_Keycode code, bool down, bool repeat = false) {
  // Zeroed first, so fields a test does not set have a known value.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The pad defaults to 0, so a press and its release come from the same gamepad.
SDL_Event ButtonEvent(int button, bool down, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

SDL_Event StickEvent(int value, int axis = SDL_CONTROLLER_AXIS_LEFTX) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  // A stick value is a signed 16-bit number, so -32768 to 32767 is the full range a test can pass.
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
 protected:
  lp::InputState state;
  // Declared after the state because members are built in that order and the translator is handed
  // a reference to it.
  lp::SdlInputTranslator translator{state};

  void NextFrame() { state.BeginFrame(); }
};

TEST_F(SdlInputTranslatorTest, KeysAndGamepadButtonsReachTheirLogicalInputs) {
  struct Case {
    const char* what;
    SDL_Event down, up;
    Key key;
  };
  // Several rows end at one key: Escape, the phone's back key and the pad's B, Start and Back all
  // give Action::Back. Each row must therefore let go completely, or the next press of that key
  // would find it already down and give no down edge.
  const Case cases[] = {
      {"Escape", KeyEvent(SDLK_ESCAPE, true), KeyEvent(SDLK_ESCAPE, false), lp::KeyFor(Action::Back)},
      {"phone back key", KeyEvent(SDLK_AC_BACK, true), KeyEvent(SDLK_AC_BACK, false), lp::KeyFor(Action::Back)},
      {"Left arrow", KeyEvent(SDLK_LEFT, true), KeyEvent(SDLK_LEFT, false), lp::KeyFor(Action::Left)},
      {"Right arrow", KeyEvent(SDLK_RIGHT, true), KeyEvent(SDLK_RIGHT, false), lp::KeyFor(Action::Right)},
      {"Space", KeyEvent(SDLK_SPACE, true), KeyEvent(SDLK_SPACE, false), lp::KeyFor(Action::Jump)},
      {"Z", KeyEvent(SDLK_z, true), KeyEvent(SDLK_z, false), lp::KeyFor(Action::Shoot)},
      {"A", KeyEvent(SDLK_a, true), KeyEvent(SDLK_a, false), lp::KeyFor(Action::Screenshot)},
      {"keypad Enter", KeyEvent(SDLK_KP_ENTER, true), KeyEvent(SDLK_KP_ENTER, false), Key::Enter},
      {"d-pad left", ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
       ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), lp::KeyFor(Action::Left)},
      {"d-pad right", ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true),
       ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), lp::KeyFor(Action::Right)},
      {"pad A", ButtonEvent(SDL_CONTROLLER_BUTTON_A, true), ButtonEvent(SDL_CONTROLLER_BUTTON_A, false),
       lp::KeyFor(Action::Jump)},
      {"pad X", ButtonEvent(SDL_CONTROLLER_BUTTON_X, true), ButtonEvent(SDL_CONTROLLER_BUTTON_X, false),
       lp::KeyFor(Action::Shoot)},
      {"pad B", ButtonEvent(SDL_CONTROLLER_BUTTON_B, true), ButtonEvent(SDL_CONTROLLER_BUTTON_B, false),
       lp::KeyFor(Action::Back)},
      {"d-pad up", ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_UP, true), ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_UP, false),
       lp::KeyFor(Action::Up)},
      {"d-pad down", ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
       ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false), lp::KeyFor(Action::Down)},
      {"Enter", KeyEvent(SDLK_RETURN, true), KeyEvent(SDLK_RETURN, false), lp::KeyFor(Action::Confirm)},
      {"pad Start", ButtonEvent(SDL_CONTROLLER_BUTTON_START, true),
       ButtonEvent(SDL_CONTROLLER_BUTTON_START, false), lp::KeyFor(Action::Back)},
      {"pad Back", ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, true), ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, false),
       lp::KeyFor(Action::Back)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh frame clears the edges of the row before, so a down edge seen below belongs to this
    // row's event.
    NextFrame();
    translator.Feed(c.down);
    EXPECT_TRUE(state.GetKeyDown(c.key));
    EXPECT_TRUE(state.GetKey(c.key));
    NextFrame();
    translator.Feed(c.up);
    EXPECT_TRUE(state.GetKeyUp(c.key));
    EXPECT_FALSE(state.GetKey(c.key));
  }
}

TEST_F(SdlInputTranslatorTest, KeyRepeatIsNotANewPress) {
  translator.Feed(KeyEvent(SDLK_SPACE, true));
  // Without this step the first press would still show as a down edge and the check below would
  // fail for the wrong reason.
  NextFrame();
  translator.Feed(KeyEvent(SDLK_SPACE, true, /*repeat=*/true));
  EXPECT_FALSE(state.GetKeyDown(Key::Space));
  EXPECT_TRUE(state.GetKey(Key::Space));
}

// Three controls press the same key and let go one at a time; the key must follow the last one.
TEST_F(SdlInputTranslatorTest, KeyStaysDownWhileAnyControlHoldsIt) {
  const Key left = lp::KeyFor(Action::Left);
  translator.Feed(KeyEvent(SDLK_LEFT, true));
  translator.Feed(ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  translator.Feed(StickEvent(-30000));
  NextFrame();
  translator.Feed(KeyEvent(SDLK_LEFT, false));
  // Centring the stick ends its hold, which leaves only the d-pad after the keyboard release
  // above.
  translator.Feed(StickEvent(0));
  EXPECT_TRUE(state.GetKey(left));
  EXPECT_FALSE(state.GetKeyUp(left)) << "the d-pad still holds it";
  translator.Feed(ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
  // The up edge comes with the last release, in the same frame as the two that did not cause one.
  EXPECT_TRUE(state.GetKeyUp(left));
  EXPECT_FALSE(state.GetKey(left));
}

TEST_F(SdlInputTranslatorTest, StickPressesPastTheThresholdAndReleasesNearTheCentre) {
  const Key left = lp::KeyFor(Action::Left);
  const Key right = lp::KeyFor(Action::Right);
  struct Step {
    int value;
    bool leftHeld, rightHeld;
  };
  // The steps run in order on one stick, and each starts from the state the one before left. Left
  // is pressed at -kStickPress, holds at -kStickRelease and goes one step nearer the centre. The
  // distance between the two limits keeps a stick that trembles around one of them from pressing
  // again and again.
  const Step steps[] = {
      {-lp::SdlInputTranslator::kStickPress + 1, false, false},  // not far enough
      {-lp::SdlInputTranslator::kStickPress, true, false},
      {-lp::SdlInputTranslator::kStickRelease, true, false},  // between: stays pressed
      {-lp::SdlInputTranslator::kStickRelease + 1, false, false},
      {32767, false, true},
      {-32768, true, false},  // straight across: right ends, left starts
      {0, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    // No frame is begun between the steps because only the held state is checked, not the edges.
    translator.Feed(StickEvent(s.value));
    EXPECT_EQ(state.GetKey(left), s.leftHeld);
    EXPECT_EQ(state.GetKey(right), s.rightHeld);
  }
  // The horizontal axis is back at 0, so a full push on the vertical one would show at once if it
  // were taken for left.
  translator.Feed(StickEvent(-32768, SDL_CONTROLLER_AXIS_LEFTY));
  EXPECT_FALSE(state.GetKey(left)) << "only the horizontal axis moves";
}

TEST_F(SdlInputTranslatorTest, FocusLossLetsGoOfEverything) {
  translator.Feed(KeyEvent(SDLK_RIGHT, true));
  translator.Feed(ButtonEvent(SDL_CONTROLLER_BUTTON_A, true));
  NextFrame();
  SDL_Event focusLost{};
  // SDL reports focus as a kind of window event, so both the type and the inner event have to be
  // set.
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  translator.Feed(focusLost);
  EXPECT_TRUE(state.GetKeyUp(Key::Right));
  // Space was held by the pad's A button, so losing focus ends the hold of gamepad controls as
  // well as that of keys.
  EXPECT_TRUE(state.GetKeyUp(Key::Space));
  // The key that was down before focus went away needs a fresh press.
  translator.Feed(KeyEvent(SDLK_RIGHT, false));
  NextFrame();
  // The release that arrived after the focus loss must leave nothing behind: this press counts as
  // the first one and gives a down edge.
  translator.Feed(KeyEvent(SDLK_RIGHT, true));
  EXPECT_TRUE(state.GetKeyDown(Key::Right));
}

}  // namespace
