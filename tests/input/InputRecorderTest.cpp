/*
 * Records a scripted live session and checks that playing the record back shows the game the same
 * input. Keys change on an InputState while an attached recorder stamps each event with a frame
 * number it asks for through a callback. The resulting script, from memory or from the file, is
 * fed by a player to a fresh InputState, and per-frame snapshots of both runs are compared. The
 * shared frame counter must already hold the current frame when a key changes.
 */
#include "platform/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "platform/input/InputScriptPlayer.h"
#include "support/OpenDescriptors.h"

namespace {

using lp::Action;
using lp::InputState;

// What the game can see of the input in one frame.
struct FrameInput {
  // One entry per Action in enum order, so equal positions in two snapshots mean the same key.
  std::vector<bool> held, wentDown, wentUp;
  std::vector<std::string> clicks;
  bool operator==(const FrameInput&) const = default;
};

// The clicks are handed in because the live session knows which ones it made, while the replay has
// to take them from the state.
FrameInput Snapshot(const InputState& state, std::vector<std::string> clicks) {
  FrameInput f;
  for (int a = 0; a < static_cast<int>(Action::Count); ++a) {
    lp::Key key = lp::KeyFor(static_cast<Action>(a));
    f.held.push_back(state.GetKey(key));
    f.wentDown.push_back(state.GetKeyDown(key));
    f.wentUp.push_back(state.GetKeyUp(key));
  }
  f.clicks = std::move(clicks);
  return f;
}

// A live session: in each frame some keys change (including a tap that goes down and up
// within one frame, a key outside the logical inputs, and focus loss) and buttons are
// clicked.
std::vector<FrameInput> PlayLiveSession(InputState& state, uint64_t& frame) {
  using lp::Key;
  std::vector<FrameInput> seen;
  // The counter is the caller's variable, which the recorder's callback reads; a local one would
  // stamp every event with the same frame. Frames without a case check that held keys stay held
  // when nothing is recorded.
  for (frame = 0; frame < 12; ++frame) {
    state.BeginFrame();
    std::vector<std::string> clicks;
    switch (frame) {
      case 0: state.SetKey(Key::Right, true); break;
      case 2: state.SetKey(Key::Space, true); state.SetKey(Key::Z, true); break;
      case 3: state.SetKey(Key::Z, false); state.SetKey(Key::Up, true); break;
      // Space has been down since frame 2. Letting go and pressing again within one frame leaves
      // it held but gives both edges, which a record of the final state alone would lose.
      case 4: state.SetKey(Key::Space, false); state.SetKey(Key::Space, true); break;
      case 5: state.SetKey(Key::Escape, true); state.SetKey(Key::Escape, false); break;
      case 6: state.NotifyClicked("PauseButton"); clicks.push_back("PauseButton"); break;
      // Right, Space and Up are still down here, so the record needs a release for each of them.
      case 8: state.ReleaseAll(); break;
      case 10: state.SetKey(Key::Left, true); state.SetKey(Key::A, true); break;
      default: break;
    }
    seen.push_back(Snapshot(state, clicks));
  }
  return seen;
}

// The frame count comes from the live run, so the quiet frames after the last event are compared
// too.
std::vector<FrameInput> Replay(const lp::InputScript& script, size_t frames) {
  InputState state;
  lp::InputScriptPlayer player(script);
  std::vector<FrameInput> seen;
  for (uint64_t frame = 0; frame < frames; ++frame) {
    state.BeginFrame();
    player.Feed(frame, state);
    // Taking the clicks empties the list, so a click shows only in the frame that fed it.
    seen.push_back(Snapshot(state, state.TakeClicks()));
  }
  return seen;
}

TEST(InputRecorder, ReplayOfARecordingGivesTheSameKeyEdgesInTheSameFrames) {
  char path[] = "/tmp/leapling-record-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the name is wanted. A descriptor left open here would be counted with the recorder's own
  // below, where exactly one is expected.
  close(fd);

  InputState live;
  uint64_t frame = 0;
  std::vector<FrameInput> liveFrames;
  lp::InputScript inMemory;
  {
    lp::InputRecorder recorder([&frame] { return frame; });
    ASSERT_TRUE(recorder.WriteTo(path));
    // A browser started for a link must not inherit the record.
    auto descriptors = lp::testing::DescriptorsOn(path);
    ASSERT_EQ(descriptors.size(), 1u);
    EXPECT_TRUE(lp::testing::IsCloseOnExec(descriptors[0]));
    recorder.Attach(live);
    liveFrames = PlayLiveSession(live, frame);
    // Taken inside the block, because the recorder is destroyed at its end.
    inMemory = recorder.script();
  }
  live.SetKey(lp::Key::Right, true);  // after the recorder is gone nothing must call it

  EXPECT_EQ(Replay(inMemory, liveFrames.size()), liveFrames);
  EXPECT_EQ(Replay(lp::InputScript::Load(path), liveFrames.size()), liveFrames) << "the file as written";
  std::remove(path);
}

TEST(InputRecorder, StampsEventsWithTheFrameCounterAndIgnoresOtherKeys) {
  InputState state;
  // Starting at 41 shows that the stamp comes from the callback and not from a count the recorder
  // keeps itself.
  uint64_t frame = 41;
  lp::InputRecorder recorder([&frame] { return frame; });
  recorder.Attach(state);
  state.SetKey(lp::Key::F11, true);
  state.Press(Action::Jump);
  frame = 44;
  state.Release(Action::Jump);
  state.NotifyClicked("NextLevelButton");
  // F11 belongs to no logical input and leaves no line; the frames between 41 and 44 leave none
  // either.
  EXPECT_EQ(recorder.script().ToText(), "41 press jump\n44 release jump\n44 click NextLevelButton\n");
}

}  // namespace
