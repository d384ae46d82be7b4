/*
 * Checks the difference between what the game may see, through the static Input queries, and what
 * the shared InputState holds. Blocking or consuming hides input from the former.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace {

using lp::Input;
using lp::Key;

class GameInputTest : public ::testing::Test {
 protected:
  // The state outlives each test. BeginFrame comes last because releasing the keys makes up edges
  // that the next test would see.
  void TearDown() override {
    Input::State().SetGameInputBlocked(false);
    Input::State().ReleaseAll();
    Input::State().BeginFrame();
  }
};

TEST_F(GameInputTest, WhileBlockedTheGameSeesNoKeysButTheEngineStillDoes) {
  lp::InputState& state = Input::State();
  state.BeginFrame();
  state.SetGameInputBlocked(true);
  state.SetKey(Key::Escape, true);
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(state.GetKeyDown(Key::Escape));
  state.BeginFrame();
  state.SetGameInputBlocked(false);
  EXPECT_TRUE(Input::GetKey(Key::Escape)) << "a key still held shows again";
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "but its press has gone";
}

TEST_F(GameInputTest, APressTheInterfaceConsumedIsNoPressForTheGame) {
  lp::InputState& state = Input::State();
  state.BeginFrame();
  state.SetKey(Key::Space, true);
  // Takes away the down edge only; the key still counts as held, and its release is reported
  // later.
  state.ConsumeKeyDown(Key::Space);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  state.BeginFrame();
  state.SetKey(Key::Space, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
}

}  // namespace
