/*
 * Covers the text form of input scripts and their playback. The parser turns lines of frame, verb
 * and argument into events in file order, ToText writes them back, and a fault is thrown as an
 * InputScriptError that points to its place. The player then hands an InputState the events that
 * are due at the frame it is given. The caller begins each frame on the state before feeding it,
 * or key edges of the frame before would still show.
 */
#include "platform/input/InputScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/input/InputScriptPlayer.h"

namespace {

using lp::Action;
using lp::InputEvent;
using lp::InputScript;
using lp::InputScriptError;
using lp::ScriptedInput;
using Type = lp::InputEvent::Type;

ScriptedInput Key(uint64_t frame, Type type, Action action) { return {frame, InputEvent{type, action, {}}}; }
ScriptedInput Click(uint64_t frame, const std::string& object) {
  // A click is told by its type and object name; Action::Left only fills the field.
  return {frame, InputEvent{Type::Click, Action::Left, object}};
}

TEST(InputScriptParse, ReadsEventsSkippingCommentsAndBlankLines) {
  // The odd lines are deliberate: tabs and runs of spaces between words, a comment after an event,
  // a CRLF ending, two events in one frame, an object name with spaces in it, and a last line
  // without a newline.
  const std::string text =
      "# a run to the first pipe\n"
      "\n"
      "0 press right\n"
      "  45\tpress   jump   # a high jump\n"
      "45 press shoot\n"
      "52 release jump\r\n"
      "300 click Level Button 3\n"
      "301 press back\n"
      "301 release back\n"
      "400 press screenshot\n"
      "401 release left\n"
      "402 press down\n"
      "403 press confirm";
  // The comment line and the blank line give nothing, which leaves eleven events.
  const std::vector<ScriptedInput> expected = {
      Key(0, Type::Press, Action::Right),         Key(45, Type::Press, Action::Jump),
      Key(45, Type::Press, Action::Shoot),        Key(52, Type::Release, Action::Jump),
      Click(300, "Level Button 3"),               Key(301, Type::Press, Action::Back),
      Key(301, Type::Release, Action::Back),      Key(400, Type::Press, Action::Screenshot),
      Key(401, Type::Release, Action::Left),      Key(402, Type::Press, Action::Down),
      Key(403, Type::Press, Action::Confirm),
  };
  EXPECT_EQ(InputScript::Parse(text, "run.txt").events(), expected);
}

TEST(InputScriptParse, TextOfAScriptParsesBackToTheSameScript) {
  InputScript script;
  script.Add(Key(0, Type::Press, Action::Left));
  script.Add(Click(7, "PlayButton"));
  // Shares frame 7 with the click before it, so the order within a frame has to survive the round
  // trip as well.
  script.Add(Key(7, Type::Release, Action::Left));
  EXPECT_EQ(InputScript::Parse(script.ToText(), "again").events(), script.events());
}

TEST(InputScriptParse, FaultsNameTheSourceTheLineAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* expectedMessage;
  };
  const Case cases[] = {
      {"0 press right\n10 hop jump\n", "moves.txt:2: unknown verb \"hop\""},
      {"# start\n3 press upward\n", "moves.txt:2: unknown input name \"upward\""},
      {"abc press jump\n", "moves.txt:1: frame \"abc\" is not a number"},
      {"-3 press jump\n", "moves.txt:1: frame \"-3\" is not a number"},
      {"1.5 press jump\n", "moves.txt:1: frame \"1.5\" is not a number"},
      {"99999999999999999999999 press jump\n", "moves.txt:1: frame \"99999999999999999999999\" is not a number"},
      {"10 press left\n\n9 release left\n", "moves.txt:3: frame 9 comes after frame 10"},
      {"12\n", "moves.txt:1: a verb"},
      {"12 press\n", "moves.txt:1: press needs an input name"},
      {"12 release jump now\n", "moves.txt:1: unexpected \"now\""},
      {"12 click   # nothing to click\n", "moves.txt:1: click needs the name of a scene object"},
      {"12 PRESS jump\n", "moves.txt:1: unknown verb \"PRESS\""},
      // What the file holds is echoed with its control characters escaped.
      {"12 \x1b[2Jpress jump\n", "moves.txt:1: unknown verb \"\\x1b[2Jpress\""},
      {"12 press j\x07ump\n", "moves.txt:1: unknown input name \"j\\x07ump\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      InputScript::Parse(c.text, "moves.txt");
      // Reached only when Parse did not throw. The failure is added without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const InputScriptError& e) {
      // Only the start is compared, so a case such as "a verb" leaves the rest of the wording
      // free.
      EXPECT_THAT(e.what(), ::testing::StartsWith(c.expectedMessage));
    }
  }
}

TEST(InputScriptParse, AnEmptyFileIsAScriptWithoutEventsLikeOneOfCommentsOnly) {
  char path[] = "/tmp/leapling-script-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  for (const char* text : {"", "# nothing yet\n\n", "\n"}) {
    SCOPED_TRACE(text);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it. Truncating removes the text of the round before.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    EXPECT_TRUE(InputScript::Load(path).events().empty());
  }
  std::remove(path);
}

TEST(InputScriptParse, MissingFileIsAnErrorNamingIt) {
  try {
    InputScript::Load("/nonexistent/moves.txt");
    ADD_FAILURE() << "no error";
  } catch (const InputScriptError& e) {
    // The path is all that is required of the message, since the reason may be worded differently.
    EXPECT_THAT(e.what(), ::testing::HasSubstr("/nonexistent/moves.txt"));
  }
}

TEST(InputScriptPlayer, FeedsEachFramesEventsOnceAndInOrder) {
  lp::InputScriptPlayer player(
      InputScript::Parse("0 press right\n2 press jump\n2 click PauseButton\n5 release right\n", "t"));
  lp::InputState state;

  state.BeginFrame();
  player.Feed(0, state);
  EXPECT_TRUE(state.GetKeyDown(lp::KeyFor(Action::Right)));

  state.BeginFrame();
  player.Feed(1, state);
  EXPECT_TRUE(state.GetKey(lp::KeyFor(Action::Right)));
  // Frame 1 has no events: the key stays held from frame 0, but BeginFrame has ended its down
  // edge.
  EXPECT_FALSE(state.GetKeyDown(lp::KeyFor(Action::Right)));
  EXPECT_FALSE(state.GetKey(lp::KeyFor(Action::Jump)));

  state.BeginFrame();
  player.Feed(2, state);
  EXPECT_TRUE(state.GetKeyDown(lp::KeyFor(Action::Jump)));
  EXPECT_EQ(state.TakeClicks(), std::vector<std::string>{"PauseButton"});
  // Fed again without a new frame. The clicks were taken just above, so one that turned up now
  // could only come from handing out the same event twice.
  player.Feed(2, state);
  EXPECT_TRUE(state.TakeClicks().empty()) << "a frame's events are fed once";
  // The release at frame 5 is still waiting.
  EXPECT_FALSE(player.finished());

  // A frame skipped by the caller still gets its events, late rather than never.
  state.BeginFrame();
  // Frames 3 to 6 were never fed. The release stamped 5 is due because 5 is not after 7.
  player.Feed(7, state);
  EXPECT_TRUE(state.GetKeyUp(lp::KeyFor(Action::Right)));
  EXPECT_TRUE(player.finished());
}

}  // namespace
