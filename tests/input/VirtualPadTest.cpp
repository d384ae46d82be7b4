// A gamepad as SDL reports it (a virtual one: no pad is attached here) reaches the
// logical inputs: B is the back key, the d-pad moves up and down, A jumps or presses.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/SdlInputTranslator.h"

namespace {

using lp::Action;
using lp::Key;

class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    Pump();
  }
  void TearDown() override {
    translator_.CloseGamepads();
    if (joystick_) SDL_JoystickClose(joystick_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Feeds SDL's pending events (the pad arriving, its buttons) to the translator.
  void Pump() {
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) translator_.Feed(e);
  }
  void Button(SDL_GameControllerButton button, bool down) {
    state_.BeginFrame();
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    Pump();
  }

  lp::InputState state_;
  lp::SdlInputTranslator translator_{state_};
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPadTest, ThePadsButtonsHoldTheirLogicalInputs) {
  const std::pair<SDL_GameControllerButton, Key> cases[] = {
      {SDL_CONTROLLER_BUTTON_B, lp::KeyFor(Action::Back)},     {SDL_CONTROLLER_BUTTON_A, lp::KeyFor(Action::Jump)},
      {SDL_CONTROLLER_BUTTON_X, lp::KeyFor(Action::Shoot)},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, lp::KeyFor(Action::Down)},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, lp::KeyFor(Action::Up)}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, lp::KeyFor(Action::Left)},
  };
  for (const auto& [button, key] : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(button));
    Button(button, true);
    EXPECT_TRUE(state_.GetKeyDown(key));
    Button(button, false);
    EXPECT_TRUE(state_.GetKeyUp(key));
    EXPECT_FALSE(state_.GetKey(key));
  }
}

}  // namespace
