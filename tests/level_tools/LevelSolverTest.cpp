// The solver's segments make the input a player would give, and its search finds a way
// through a small level that takes every coin, which then wins when played from the start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <tuple>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "support/GameProcess.h"
#include "support/LevelMap.h"
#include "support/ProgramRun.h"
#include "tools/levelkit/LevelSession.h"
#include "tools/levelsolver/BestFirstSearch.h"
#include "tools/levelsolver/LevelPrelude.h"
#include "tools/levelsolver/SearchNodes.h"
#include "tools/levelsolver/Segment.h"

namespace leapling::tools {
namespace {

using nlohmann::json;

// Turns events into the lines of a script, so that expected input can be written as text.
std::vector<std::string> Lines(const std::vector<lp::ScriptedInput>& events) {
  std::vector<std::string> lines;
  for (const auto& event : events) lines.push_back(lp::InputScript::LineFor(event));
  return lines;
}

TEST(LevelSolverTest, SegmentsPressAndReleaseOnlyWhatChanges) {
  // The numbers are direction, frames the jump is held, and frames the segment lasts. From frame
  // 100 the segments start at 100, 124, 148 and 172. The second keeps the direction of the first,
  // so nothing happens at 124; at 148 right is released before left is pressed.
  std::vector<Segment> segments = {{1, 8, 24}, {1, 0, 24}, {-1, 3, 24}, {0, 0, 24}};
  EXPECT_EQ(Lines(Segment::EventsOf(segments, 100)),
            (std::vector<std::string>{"100 press right", "100 press jump", "108 release jump", "148 release right",
                                      "148 press left", "148 press jump", "151 release jump", "172 release left"}));
  // After a start that left right held (a prefix).
  EXPECT_EQ(Lines(Segment::EventsOf({{1, 0, 24}, {0, 0, 24}}, 100, Segment::Held{1})),
            (std::vector<std::string>{"124 release right"}));
}

TEST(LevelSolverTest, AShootingSegmentTapsShootOnItsFirstFrameAndKeepsItBetweenProcesses) {
  // In the order of their frames, as a script holds them.
  std::vector<Segment> segments = {{1, 8, 24, true}, {1, 0, 24, true}, {0, 1, 24, true}};
  // Shoot is pressed at 100, 124 and 148, where the segments start, and released one frame later
  // each time. It is pressed anew even where the direction stays held, as at 124.
  EXPECT_EQ(Lines(Segment::EventsOf(segments, 100)),
            (std::vector<std::string>{"100 press right", "100 press jump", "100 press shoot", "101 release shoot",
                                      "108 release jump", "124 press shoot", "125 release shoot", "148 release right",
                                      "148 press jump", "148 press shoot", "149 release shoot", "149 release jump"}));
  // One segment with every field set and one with a zero jump and no shot go through text and
  // back, since a value lost there would change the played input.
  for (const Segment& sent : {Segment{-1, 3, 24, true}, Segment{0, 0, 12, false}}) {
    Segment received = Segment::FromText(sent.ToText());
    EXPECT_EQ(std::tie(received.direction, received.jumpFrames, received.frames, received.shoot),
              std::tie(sent.direction, sent.jumpFrames, sent.frames, sent.shoot))
        << sent.ToText();
  }
  for (const Segment& choice : Segment::Choices(24, true)) EXPECT_TRUE(choice.shoot) << choice.ToText();
}

// A small level: `rows` above a floor, with a coin, a reborn point, the camera stop and the flag.
std::string SmallLevel(const testing::GameProcess& process, std::vector<std::string> rows) {
  // The level is built in the order its references need: the camera stop is placed before the
  // flag, because the flag's property holds the stop's id.
  testing::LevelMap map = testing::LevelMap::Bottom(std::move(rows));
  map.Property("levelNumber", 2).Property("GameSecAllowed", 100);
  map.Place('o', "CollectableCoin");
  map.Place('R', "RBPoint");
  int stop = map.Place('M', "", json::array(), "CameraStop");
  map.Place('F', "WinningFlag", json::array({testing::LevelMap::Prop("fixCameraPos", "object", stop)}));
  // The shredder's point is the middle of the map's width, and its box is as wide as the map: with
  // 24 columns of 64 that is x 768 and a width of 24, so it spans every column.
  map.AddObject({{"type", "bottomShredder"}, {"point", true}, {"x", 32 * map.width()}, {"y", 832},
                 {"properties", {testing::LevelMap::Prop("BoxCollider2D.size", "string",
                                                         "[" + std::to_string(map.width()) + ", 1]")}}});
  return map.WriteTo(process.dataFolder() / "small.tmj");
}

// Plays `script` in a fresh session up to `frame`.
void Replay(LevelSession& session, const std::vector<lp::ScriptedInput>& script, uint64_t frame) {
  size_t next = 0;
  // Stops before playing `frame` itself, so an event due on that frame is not sent. The session
  // then stands where a state saved at that frame number stood.
  while (session.frame() < frame) {
    std::vector<lp::InputEvent> now;
    // Takes every event due by now, several on one frame included; `next` only moves forward, so
    // each is sent once. Frames with nothing due are still played, with an empty list.
    for (; next < script.size() && script[next].frame <= session.frame(); ++next) now.push_back(script[next].event);
    session.Frame(now);
  }
}

TEST(LevelSolverTest, ASavedStateIsTheStateAReplayFromTheStartReaches) {
  testing::GameProcess process;
  std::string path = SmallLevel(process, {"...H.........R....M.F...", "########################"});
  const std::vector<Segment> segments = {{1, 14, 24}, {1, 0, 24}, {0, 3, 24}};
  std::vector<lp::ScriptedInput> script;
  NodeState saved;
  {
    // The block ends this session before the replay below opens its own.
    LevelSession session(path);
    script = LevelPrelude::PlayToFirstFrameOfPlay(session);
    SearchNodes nodes(session, {});
    int id = nodes.root().id;
    for (const Segment& segment : segments) {
      // Each segment is expanded from the node the one before it made, so the last state collected
      // is the end of the whole chain. Expand gives the id, and Collect brings the state.
      id = nodes.Expand(id, segment);
      saved = nodes.Collect(1).at(0);
    }
    // The segments' frames are counted from the root, the first frame of play. Put after the
    // prelude's own events, they make one script that runs from the start of a fresh session.
    for (const auto& event : Segment::EventsOf(segments, nodes.root().frame)) script.push_back(event);
  }
  LevelSession replay(path);
  Replay(replay, script, saved.frame);
  // Compared exactly, with no tolerance: the same input must give the same floats, or a way found
  // by the search might not win when it is replayed.
  EXPECT_EQ(replay.hero().transform()->position().x, saved.x);
  EXPECT_EQ(replay.hero().transform()->position().y, saved.y);
  EXPECT_GT(saved.x, 4) << "the hero ran right and jumped";
}

TEST(LevelSolverTest, APrefixIsPlayedAtItsFramesAndTheSearchGoesOnWithTheDirectionItLeavesHeld) {
  testing::GameProcess process;
  std::string path = SmallLevel(process, {"...H.........R....M.F...", "########################"});
  struct Case {
    std::string events;  // frames counted from the first frame of play
    // The direction still held after the last event: 1 for right, -1 for left, 0 for none. In the
    // last case left stays down while right comes and goes, so -1 is left.
    int held;
  };
  const Case cases[] = {
      {"0 press right\n10 press jump\n20 release jump\n", 1},
      {"0 press right\n30 release right\n", 0},
      {"0 press right\n20 press left\n20 release right\n", -1},
      {"0 press left\n5 press right\n12 release right\n", -1},
  };
  for (const Case& c : cases) {
    std::vector<lp::ScriptedInput> played;
    uint64_t end = 0;
    float x = 0;
    {  // one session at a time: a session is the program's one world
      LevelSession session(path);
      played = LevelPrelude::PlayToFirstFrameOfPlay(session);
      const uint64_t start = session.frame();
      std::string text;
      std::istringstream lines(c.events);
      for (std::string line; std::getline(lines, line);) {
        size_t space = line.find(' ');
        // Moves the frame from the start of play to the session's own count: if play starts at
        // 200, "10 press jump" becomes "210 press jump". The space stays with the second part.
        text += std::to_string(start + std::stoull(line.substr(0, space))) + line.substr(space) + "\n";
      }
      lp::InputScript prefix = lp::InputScript::Parse(text, "prefix");
      // 7 is no direction, so the check fails if PlayPrefix leaves the value untouched.
      int held = 7;
      for (const auto& event : LevelPrelude::PlayPrefix(session, prefix, held)) played.push_back(event);
      EXPECT_EQ(held, c.held) << c.events;
      // The frame of the last event is played too, so the session stands one frame after it: with
      // the last event at start + 20, at start + 21.
      EXPECT_EQ(session.frame(), prefix.events().back().frame + 1) << c.events;
      end = session.frame();
      x = session.hero().transform()->position().x;
    }
    LevelSession replay(path);
    Replay(replay, played, end);
    EXPECT_EQ(replay.hero().transform()->position().x, x) << c.events;
  }

  LevelSession late(path);
  LevelPrelude::PlayToFirstFrameOfPlay(late);
  int ignored = 0;
  EXPECT_THROW(LevelPrelude::PlayPrefix(late, lp::InputScript::Parse("0 press right\n", "early"), ignored),
               std::runtime_error)
      << "an event before play has started";
  // The search goes on from a single held direction, and a prefix that ends with left and right
  // both down has none to give.
  EXPECT_THROW(LevelPrelude::PlayPrefix(late,
                                        lp::InputScript::Parse(std::to_string(late.frame() + 1) + " press left\n" +
                                                                   std::to_string(late.frame() + 2) + " press right\n",
                                                               "both"),
                                        ignored),
               std::runtime_error)
      << "both ways held at the end";
}

TEST(LevelSolverTest, ABigHeroComesBeforeASmallOneSomeWayAheadButAHurtOneDoesNot) {
  using Form = PlayerController::PlayerStates;
  // Sets only the place and the form; the other fields keep their defaults, so scores differ by
  // these two alone.
  auto state = [](float x, Form form) {
    NodeState s;
    s.x = x;
    s.form = static_cast<int>(form);
    return s;
  };
  for (bool allCoins : {false, true}) {
    SearchOptions options;
    options.allCoins = allCoins;
    auto score = [&](const NodeState& s) { return BestFirstSearch::Score(s, options); };
    EXPECT_GT(score(state(50, Form::Super)), score(state(60, Form::Normal)));
    // A hero who is still growing counts as big, and in the next check one who is shrinking
    // already counts as small, though both are between two forms.
    EXPECT_GT(score(state(50, Form::Normal2Super)), score(state(60, Form::Normal)));
    EXPECT_LT(score(state(50, Form::Super2Normal)), score(state(60, Form::Normal)));
    NodeState richer = state(50, Form::Normal);
    richer.coins = 1;
    // Checked only when all coins are wanted: then one coin outweighs the big form at the same x.
    if (allCoins) {
      EXPECT_GT(score(richer), score(state(50, Form::Super))) << "a coin left behind is lost for good";
    }
  }
}

TEST(LevelSolverTest, TheSearchFindsAWinWithEveryCoinThatWinsAgainFromTheStart) {
  testing::GameProcess process;
  // A coin to turn back and jump for, and a pit to jump over on the way to the flag.
  std::string path = SmallLevel(process, {".o......................", "........................",
                                          "...H.........R....M.F...", "###########...##########"});

  std::vector<lp::ScriptedInput> script;
  SearchResult found;
  {
    LevelSession session(path);
    script = LevelPrelude::PlayToFirstFrameOfPlay(session);
    SearchNodes nodes(session, {});
    SearchOptions options;
    options.allCoins = true;
    found = BestFirstSearch::Run(nodes, options);
    // Only the segments come from the search, so the prelude's events must already be in the
    // script for the replay to reach the root's frame in the same state.
    for (const auto& event : Segment::EventsOf(found.segments, nodes.root().frame)) script.push_back(event);
  }
  // Stops here without a win, since the replay below is meant to repeat one.
  ASSERT_TRUE(found.won) << "furthest x " << found.last.x;
  EXPECT_EQ(found.last.coins, 1);

  LevelSession replay(path);
  Replay(replay, script, found.last.frame);
  // The game's own state is asked here, not the search's result, so a win that only the search
  // believes in fails.
  EXPECT_EQ(replay.level().gameState, LevelManager::GameStates::Winning);
  EXPECT_EQ(replay.level().coinsObtainedThisLevel, 1);
}

TEST(LevelSolverTest, AWinWithoutEveryCoinIsNoWinWhenEveryCoinIsWanted) {
  testing::GameProcess process;
  // The coin floats higher than the hero jumps.
  std::string path = SmallLevel(process, {"......o.....", "............", "............", "............",
                                          "............", "............", "..H.R..M.F..", "############"});
  // The floor has no pit between the hero and the flag, so the missing coin is what keeps this
  // from being a win.
  LevelSession session(path);
  LevelPrelude::PlayToFirstFrameOfPlay(session);
  SearchNodes nodes(session, {});
  SearchOptions options;
  options.allCoins = true;
  SearchResult found = BestFirstSearch::Run(nodes, options);
  EXPECT_FALSE(found.won);
  EXPECT_EQ(found.last.coins, 0);
}

TEST(LevelSolverTest, WithoutAWinTheScriptOfTheFurthestStateIsWrittenWhenAsked) {
  testing::GameProcess process;
  std::string path = SmallLevel(process, {"......o.....", "............", "............", "............",
                                          "............", "............", "..H.R..M.F..", "############"});
  std::string furthest = process.dataFolder() / "furthest.txt";
  std::string line = std::string(LEAPLING_BINARY_DIR) + "/tools/levelsolver/levelsolver " + path +
                     " --all-coins --furthest " + furthest + " 2>/dev/null";
  int status = std::system(line.c_str());
  // system() gives a wait status, not an exit code, so it is unpacked first. The exact 1 below
  // matters: a shell that cannot find the program exits with 127, which must not pass for "no
  // win".
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "no win with every coin";

  std::ifstream in(furthest);
  ASSERT_TRUE(in) << "no script at " << furthest;
  std::stringstream text;
  text << in.rdbuf();
  // rfind from position 0 asks whether the text starts with this. The run below takes the same
  // file as input, so the remark must not stop it from being read as a script.
  EXPECT_EQ(text.str().rfind("# Does not win", 0), 0u) << text.str();
  // Played, it takes the hero towards the flag, where the search got to.
  lp::testing::ProgramRun run = lp::testing::ProgramRun::Headless("--map " + path + " --input " + furthest + " --frames 600");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GT(run.Report()["hero"]["x"].get<double>(), 6.0) << run.out;
}

}  // namespace
}  // namespace leapling::tools
