/*
 * Feeds hand-made SDL events to PointerInput and checks the pointer events that land in
 * InputState. Each test builds its own converter and state, feeds events in the order a window
 * would deliver them, then takes the resulting list once at the end. Nothing here opens a window,
 * because the position mapping is passed in as a function.
 */
#include <gtest/gtest.h>

#include "platform/app/PointerInput.h"

namespace {

// Halves window positions, as a window twice the virtual size would.
lp::PointerInput MakeInput() {
  return lp::PointerInput([](int x, int y) { return lp::Vector2{x / 2.f, y / 2.f}; });
}

// The defaults describe a real mouse's left button; a test overrides which or button to make an
// event that has to be dropped.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(PointerInputTest, TheLeftMouseButtonIsPointerZeroInVirtualPixels) {
  lp::InputState state;
  lp::PointerInput input = MakeInput();
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), state);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 400;
  move.motion.y = 300;
  input.Feed(move, state);
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 400, 300), state);
  auto events = state.TakePointerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, lp::PointerEvent::Type::Down);
  EXPECT_EQ(events[0].pointerId, 0);
  // Window position (200, 100) halves to (100, 50), and the release at (400, 300) to (200, 150).
  EXPECT_EQ(events[0].position, (lp::Vector2{100, 50}));
  EXPECT_EQ(events[1].type, lp::PointerEvent::Type::Move);
  EXPECT_EQ(events[2].type, lp::PointerEvent::Type::Up);
  EXPECT_EQ(events[2].position, (lp::Vector2{200, 150}));
}

TEST(PointerInputTest, OtherButtonsAndTheMouseCopiesOfTouchesAreIgnored) {
  lp::InputState state;
  lp::PointerInput input = MakeInput();
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), state);
  // SDL can send a mouse event for a touch as well, marked with this id. Accepting it would report
  // one touch as two pointers.
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), state);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  input.Feed(key, state);
  EXPECT_TRUE(state.TakePointerEvents().empty());
}

TEST(PointerInputTest, EachFingerIsAPointerOfItsOwnApartFromTheMouse) {
  lp::InputState state;
  lp::PointerInput input = MakeInput();
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // Finger 0 is the telling case: passed on unchanged, its id would be the mouse's pointer 0.
  finger.tfinger.fingerId = 0;
  input.Feed(finger, state);
  finger.tfinger.fingerId = 1;
  input.Feed(finger, state);
  // The event still carries finger 1, so the release must come out under the second pointer's id.
  finger.type = SDL_FINGERUP;
  input.Feed(finger, state);
  auto events = state.TakePointerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_NE(events[0].pointerId, 0) << "touches never share the mouse's id";
  EXPECT_NE(events[0].pointerId, events[1].pointerId);
  EXPECT_EQ(events[2].pointerId, events[1].pointerId);
  EXPECT_EQ(events[2].type, lp::PointerEvent::Type::Up);
}

}  // namespace
