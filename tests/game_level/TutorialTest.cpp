/*
 * Checks when the tutorial shows, how it holds the level and what closes it. TutorialShows runs a
 * level up to the point where either the tutorial or play begins, and the tests go on from there.
 * While the tutorial is up the level stays in its ready state with the timer and the music
 * waiting; the closing press starts play and logs the end of the tutorial once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// The tutorial interposes between the end of the ready phase and the first play.
bool TutorialShows(LevelWorld& level) {
  // Stops at whichever comes first. Waiting for the tutorial alone would run to the frame limit on
  // the levels that go straight into play.
  level.FramesUntil([&] { return level.state() == State::InGame || level.IsActive("GameUICanvas/Tutorial"); });
  return level.IsActive("GameUICanvas/Tutorial");
}

// One player and level, with the values written to the store before the load; `what` names the
// case when it fails.
struct TutorialCase {
  const char* what;
  int levelNumber;
  int levelsUnlocked;
  int viewedTutorial;
  bool shows;
};

class TutorialRuleTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialRuleTest, TheTutorialShowsOnlyOnTheFirstLevelOfANewPlayer) {
  const TutorialCase& c = GetParam();
  LevelWorld level(LevelSettings()
                       .Level(c.levelNumber)
                       .Store("levelsUnlocked", c.levelsUnlocked)
                       .Store("viewedTutorial", c.viewedTutorial));
  EXPECT_EQ(TutorialShows(level), c.shows) << c.what;
}

// The first row meets all three conditions: level 1, one level unlocked, tutorial not seen. Each
// other row breaks exactly one, so a lost condition fails its own row.
INSTANTIATE_TEST_SUITE_P(Players, TutorialRuleTest,
                         ::testing::Values(TutorialCase{"new player, level 1", 1, 1, 0, true},
                                           TutorialCase{"tutorial seen", 1, 1, 1, false},
                                           TutorialCase{"a later level unlocked", 1, 2, 0, false},
                                           TutorialCase{"another level", 2, 1, 0, false}));

TEST(TutorialTest, TheLevelWaitsFrozenUntilTheTutorialButtonIsPressed) {
  LevelWorld level(LevelSettings().Level(1));
  ASSERT_TRUE(TutorialShows(level));
  EXPECT_EQ(level.AnimatorAt("GameUICanvas").CurrentStateName(), "gameUI_tutorial");
  EXPECT_EQ(level.Stored("viewedTutorial", 0), 1) << "marked as seen when it shows";
  // Five seconds, to show that the tutorial does not close by itself.
  level.Frames(300);
  EXPECT_EQ(level.state(), State::GettingReady);
  EXPECT_FALSE(level.level().GameSecLeftRunning);
  EXPECT_EQ(level.MusicState(), 0);

  level.Frame({}, {"TutorialButton"});
  EXPECT_EQ(level.state(), State::InGame);
  EXPECT_TRUE(level.level().GameSecLeftRunning);
  EXPECT_EQ(level.MusicState(), 3);
  // Play starts in the frame of the click; the tutorial object is checked one frame later.
  level.Frame();
  EXPECT_FALSE(level.IsActive("GameUICanvas/Tutorial"));
  EXPECT_EQ(level.AnimatorAt("GameUICanvas").CurrentStateName(), "gameUI_faded_in");
  EXPECT_EQ(level.AnalyticsEvents(), (std::vector<std::string>{"LevelStarted:1", "TutorialEnded:1"}));
}

// Resuming fades the interface in again, the same step that led to the tutorial at the start, so
// this time it must lead straight to play.
TEST(TutorialTest, TheTutorialDoesNotReturnAfterAPause) {
  LevelWorld level(LevelSettings().Level(1));
  ASSERT_TRUE(TutorialShows(level));
  level.Frame({}, {"TutorialButton"});
  ASSERT_EQ(level.state(), State::InGame);
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
  level.Frame({lp::Key::Escape});
  EXPECT_GT(level.PlayUntilInGame(), 0);
  EXPECT_FALSE(level.IsActive("GameUICanvas/Tutorial"));
}

TEST(TutorialTest, TheJumpKeyOrEnterClosesTheTutorialOnceAndTheClosingPressIsNoJump) {
  struct Case {
    const char* what;
    std::vector<lp::Key> keys;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {{"the jump key (and the pad's A)", {lp::Key::Space}, {}},
                        {"Enter", {lp::Key::Enter}, {}},
                        {"a key and the button in one frame", {lp::Key::Enter}, {"TutorialButton"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelWorld level(LevelSettings().Level(1));
    ASSERT_TRUE(TutorialShows(level));
    // Escape pauses and Z shoots during play; here neither may close the tutorial or start
    // anything.
    level.Frame({lp::Key::Escape, lp::Key::Z});
    ASSERT_EQ(level.state(), State::GettingReady) << "other keys leave it";
    level.Frame(c.keys, c.clicks);
    EXPECT_EQ(level.state(), State::InGame);
    // A few frames in play, so that a closing press taken for a jump would show as speed or sound.
    level.Frames(5);
    EXPECT_EQ(level.AnalyticsEvents(), (std::vector<std::string>{"LevelStarted:1", "TutorialEnded:1"}));
    EXPECT_EQ(level.hero().playerVelocity.y, 0.f);
    EXPECT_EQ(level.SoundsPlayed("playerJumps"), 0);
  }
}

}  // namespace
}  // namespace leapling::testing
