// Winning a level: the stars, the unlock, the best stars kept, the won panel paying a
// gem per star, and the ask-to-rate prompts after levels 2 and 21.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelEnding.h"
#include "platform/anim/Animator.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// Three stars need every coin, two need at least half, and anything less gives one: 19 of 20 gives
// two, 9 of 20 gives one. A level without coins gives one star, not three.
TEST(StarRating, TheShareOfTheLevelsCoinsGivesOneToThreeStars) {
  struct Case {
    int obtained, available, stars;
  };
  const Case cases[] = {{20, 20, 3}, {10, 20, 2}, {9, 20, 1}, {0, 20, 1}, {0, 0, 1}, {1, 1, 3}, {19, 20, 2}, {1, 3, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelEnding::StarsFor(c.obtained, c.available), c.stars) << c.obtained << " of " << c.available;
}

class LevelWinTest : public ::testing::Test {
 protected:
  void Play(const LevelSettings& settings) {
    world.reset();
    links.clear();
    world = std::make_unique<LevelWorld>(LevelSettings(settings).InPlay());
    // Records the link instead of opening it; the link is the second argument of the command.
    // Returning true reports the launch as successful. The lambda writes into this fixture's list,
    // so Play sets it anew for each test.
    lp::Device::SetLinkLauncher([this](const std::vector<std::string>& argv) {
      links.push_back(argv.at(1));
      return true;
    });
  }
  // Wins with `obtained` of `available` coins.
  void Win(int obtained, int available) {
    // The available count is static and outlives a level, so it is set for each win. Both counts
    // have to be in place before the flag, which works out the stars at once.
    LevelManager::coinsThisLevel = available;
    world->level().coinsObtainedThisLevel = obtained;
    world->level().ReachedWinningFlag();
  }
  // Until the won panel's buttons have come; the frames it took, or -1.
  int UntilTheButtons() {
    return world->FramesUntil([&] { return world->AnimatorAt("GameWonPanel").GetBool("isButton"); }, 600);
  }
  lp::Animator& wonPanel() { return world->AnimatorAt("GameWonPanel"); }
  std::unique_ptr<LevelWorld> world;
  std::vector<std::string> links;
};

// No frame runs between the win and the checks, so all of this has to happen in the flag's own
// call. 10 of 20 coins give two stars, and level 5 raises the unlocked count from 5 to 6.
TEST_F(LevelWinTest, TheFlagFreezesTheLevelStoresTheStarsAndUnlocksTheNextLevel) {
  Play(LevelSettings().Level(5).Store("levelsUnlocked", 5));
  Win(10, 20);
  LevelManager& level = world->level();
  EXPECT_EQ(level.gameState, State::Winning);
  EXPECT_FALSE(level.GameSecLeftRunning);
  EXPECT_TRUE(world->hero().isWonFrozen);
  EXPECT_EQ(level.starsEarned, 2);
  EXPECT_EQ(world->Stored("starsLevel_5", 0), 2);
  EXPECT_EQ(world->Stored("levelsUnlocked", 0), 6);
  EXPECT_EQ(world->SoundsPlayed("flagPulled"), 1);
  EXPECT_EQ(world->MusicState(), GameMusicManager::kFadingOut);
  EXPECT_EQ(world->AnalyticsEvents(), (std::vector<std::string>{"LevelStarted:5", "LevelEnded:5"}));
  EXPECT_TRUE(world->IsActive("GameWonPanel"));
  EXPECT_TRUE(wonPanel().GetBool("isFadeIn"));
  EXPECT_TRUE(world->AnimatorAt("GameUICanvas").GetBool("isFadeOut"));
  EXPECT_EQ(LevelWorld::Label(level.wonCoinsObtainedText), "10");
  EXPECT_EQ(LevelWorld::Label(level.wonCoinsAvailableText), "20");
  // The label still shows the gems from before the payment, padded to four digits; they are added
  // star by star as the panel plays.
  EXPECT_EQ(LevelWorld::Label(level.wonGemsText), "0005");
}

TEST_F(LevelWinTest, AReplayedLevelKeepsItsBestStarsAndUnlocksNothingButStillPaysItsGems) {
  Play(LevelSettings().Level(5).Store("levelsUnlocked", 9).Store("starsLevel_5", 3).Store("gemsOwned", 7));
  // No coins still earn one star. That is too low to replace the stored three, but it pays one
  // gem, from 7 to 8.
  Win(0, 20);
  EXPECT_EQ(world->level().starsEarned, 1);
  EXPECT_EQ(world->Stored("starsLevel_5", 0), 3);
  EXPECT_EQ(world->Stored("levelsUnlocked", 0), 9);
  ASSERT_GT(UntilTheButtons(), 0);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 8);
}

TEST_F(LevelWinTest, TheWonPanelShowsTheStarsOneByOnePayingAGemForEach) {
  struct Case {
    int obtained;
    int stars;
  };
  for (const Case& c : {Case{0, 1}, Case{10, 2}, Case{20, 3}}) {
    SCOPED_TRACE(c.stars);
    Play(LevelSettings().Level(5).Store("gemsOwned", 5));
    Win(c.obtained, 20);
    ASSERT_GT(UntilTheButtons(), 0);
    // Looks at all three flags, so a star that was not earned has to stay off.
    for (int star = 1; star <= 3; ++star)
      EXPECT_EQ(wonPanel().GetBool("isStar" + std::to_string(star)), star <= c.stars) << "star " << star;
    EXPECT_EQ(world->SoundsPlayed("starAppears"), c.stars);
    EXPECT_EQ(world->Stored("gemsOwned", 0), 5 + c.stars);
    // Three zeros fit because the total stays a single digit, at most 5 + 3 = 8.
    EXPECT_EQ(LevelWorld::Label(world->level().wonGemsText), "000" + std::to_string(5 + c.stars));
    // The button flag is set before the buttons can be used; these frames let their animation get
    // that far.
    world->Frames(20);
    EXPECT_TRUE(world->Object("GameWonPanel/Frame/Buttons/NextButton").GetComponent<lp::Button>()->IsInteractable());
    world.reset();
  }
}

TEST_F(LevelWinTest, TheButtonsComeOnlyAfterTheLastStar) {
  Play(LevelSettings().Level(5));
  Win(20, 20);
  // With three stars the sum is 0.4 + 1.35 = 1.75 seconds, or 105 frames, less 3 frames of
  // tolerance.
  int frames = UntilTheButtons();
  // The fade-in, then three stars, each in its own animation.
  EXPECT_GT(frames, (0.4 + 3 * 0.45) * 60 - 3);
}

TEST_F(LevelWinTest, AfterLevelTwoThePlayerIsAskedToRateOnceBeforeTheWonPanel) {
  Play(LevelSettings().Level(2));
  Win(5, 10);
  EXPECT_FALSE(world->IsActive("GameWonPanel"));
  // Stored at the win itself, so quitting while the prompt is pending does not bring it back.
  EXPECT_EQ(world->Stored("playerRated", 0), 1) << "used up before the answer";
  int frames = world->FramesUntil([&] { return world->IsActive("AskRatePanel"); });
  // The prompt waits 1.2 seconds, 72 frames, and the won panel stays away until it is answered.
  EXPECT_NEAR(frames, 1.2 * 60, 2);
  EXPECT_FALSE(world->IsActive("GameWonPanel"));
  world->Frame({}, {"AskRatePanel/Frame/NoButton"});
  EXPECT_FALSE(world->IsActive("AskRatePanel"));
  EXPECT_TRUE(world->IsActive("GameWonPanel"));
  EXPECT_EQ(world->AnalyticsEvents().back(), "RateNo:2");
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(world->Stored("playerRatedAgain", 0), 0) << "a no leaves the second prompt";

  // The second win of level 2 goes straight to the won panel.
  Play(LevelSettings().Level(2).Store("playerRated", 1));
  // The first prompt is marked as used in the store, so the won panel opens in the same call as
  // the win.
  Win(5, 10);
  EXPECT_TRUE(world->IsActive("GameWonPanel"));
  EXPECT_FALSE(world->level().isAskRatePending);
}

TEST_F(LevelWinTest, AYesOpensTheStorePageAndUsesUpTheSecondPromptToo) {
  Play(LevelSettings().Level(2));
  Win(5, 10);
  world->FramesUntil([&] { return world->IsActive("AskRatePanel"); });
  world->Frame({}, {"AskRatePanel/Frame/YesButton"});
  EXPECT_EQ(links, (std::vector<std::string>{"https://leapling.example.org/store"}));
  EXPECT_EQ(world->Stored("playerRatedAgain", 0), 1);
  EXPECT_TRUE(world->IsActive("GameWonPanel"));
  EXPECT_EQ(world->AnalyticsEvents().back(), "RateYes:2");

  // Both marks are set, as the yes above leaves them, so the win of level 21 has no prompt left to
  // show.
  Play(LevelSettings().Level(21).Store("playerRated", 1).Store("playerRatedAgain", 1));
  Win(5, 10);
  EXPECT_TRUE(world->IsActive("GameWonPanel")) << "no prompt after level 21";
}

TEST_F(LevelWinTest, AfterLevelTwentyOneTheSecondPromptComes) {
  // The first prompt is used and the second is not. The win marks the second as used right away,
  // before the player answers.
  Play(LevelSettings().Level(21).Store("playerRated", 1));
  Win(5, 10);
  EXPECT_TRUE(world->level().isAskRatePending);
  EXPECT_EQ(world->Stored("playerRatedAgain", 0), 1);
}

}  // namespace
}  // namespace leapling::testing
