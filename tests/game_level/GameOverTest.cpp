// Dying: the game-over panel with its reborn offer, buying a reborn, and the hero's return.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelEnding.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/world/RBPoint.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// The base is multiplied by the number of reborns so far, kept between 1 and 10. With base 10,
// counts 0 and 1 both cost 10, 3 costs 30, and 11 and 40 stay at 100.
TEST(RebornPrice, ThePriceRisesWithEachReborn) {
  // Level 25's base price is 10.
  const std::pair<int, int> cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 30}, {9, 90}, {10, 100}, {11, 100}, {40, 100}};
  for (const auto& [reborns, price] : cases) EXPECT_EQ(LevelEnding::RebornPrice(10, reborns), price) << reborns;
}

// A floor 120 tiles long with reborn points at columns 5, 16, 30 and 60.
LevelMap FloorWithRebornPoints() {
  // Rows are listed from the top, so the points row lies directly on the floor. An object's x is
  // its column plus a half: column 30 stands at 30.5.
  std::string air(120, '.'), floor(120, '#');
  std::string points = air;
  for (int column : {5, 16, 30, 60}) points[column] = 'R';
  points[3] = 'H';
  LevelMap map({air, air, air, air, air, air, air, air, air, air, points, floor});
  map.Place('R', "RBPoint");
  return map;
}

class GameOverTest : public ::testing::Test {
 protected:
  void Play(const LevelSettings& settings) {
    // The old world has to go before the new one is built. Both use the same process-wide store
    // and input, and the old one's destructor resets them, which would wipe the new world's stored
    // values if it ran second.
    world.reset();
    world = std::make_unique<LevelWorld>(FloorWithRebornPoints(), LevelSettings(settings).InPlay());
  }
  // The hero dies and the game-over panel fades in.
  void Die() {
    // Starts the death directly, without an enemy or a fall. The 40 frames, two thirds of a
    // second, let the panel come in before a test clicks on it.
    world->hero().Starts_Dying();
    world->Frames(40);
  }
  LevelManager& level() { return world->level(); }
  OtherDialogsManager& dialogs() { return *level().otherDialogsManager; }
  std::string RebornLabel() { return LevelWorld::Label(level().rebornText); }
  bool GemIconShown() { return world->IsActive("GameOverPanel/Frame/Offer/RebornButton/GemIcon"); }
  void ClickReborn() { world->Frame({}, {"GameOverPanel/Frame/Offer/RebornButton"}); }
  std::unique_ptr<LevelWorld> world;
};

TEST_F(GameOverTest, DeathShowsTheGameOverPanelFreezesTheLevelAndLosesTheBigForm) {
  Play(LevelSettings().Level(7).Store("superPlayer", 1));
  // Called directly instead of through Die, so that the checks up to the stored form see what
  // happens at once, before any frame runs.
  world->hero().Starts_Dying();
  EXPECT_EQ(level().gameState, State::Dying);
  EXPECT_TRUE(world->IsActive("GameOverPanel"));
  EXPECT_TRUE(world->AnimatorAt("GameOverPanel").GetBool("isFadeIn"));
  EXPECT_TRUE(world->AnimatorAt("GameUICanvas").GetBool("isFadeOut"));
  EXPECT_EQ(world->MusicState(), GameMusicManager::kFadingOut);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(world->Stored("superPlayer", -1), 0) << "lost for good, also if the player restarts";
  world->Frames(40);
  EXPECT_TRUE(dialogs().isGameOver) << "the panel brought the gem counter";
  EXPECT_TRUE(world->IsActive("OtherDialogsManager/GemsIndicator"));
}

TEST_F(GameOverTest, TheRebornButtonNamesItsPriceWhichRisesWithEachReborn) {
  Play(LevelSettings().Level(25).Store("gemsOwned", 1000));
  // The first two prices are equal because counts 0 and 1 both charge the base once; the third and
  // fourth deaths come at counts 2 and 3.
  const int expected[] = {10, 10, 20, 30};
  for (int price : expected) {
    Die();
    EXPECT_EQ(RebornLabel(), "Yes - " + std::to_string(price));
    EXPECT_TRUE(GemIconShown());
    int before = world->Stored("gemsOwned", 0);
    ClickReborn();
    EXPECT_EQ(world->Stored("gemsOwned", 0), before - price);
    // The next death has to start from play, so the loop waits for the camera slide and the hero's
    // return, for at most 600 frames.
    ASSERT_GT(world->FramesUntil([&] { return level().gameState == State::InGame; }, 600), 0);
  }
}

// The base price of levels 1 and 2 is 0, so the label says free, the gem icon is hidden and the
// purchase goes through with an empty purse.
TEST_F(GameOverTest, OnTheFirstTwoLevelsTheRebornIsFree) {
  for (int levelNumber : {1, 2}) {
    SCOPED_TRACE(levelNumber);
    Play(LevelSettings().Level(levelNumber).Store("gemsOwned", 0).Store("levelsUnlocked", 3));
    Die();
    EXPECT_EQ(RebornLabel(), "Yes - Free!");
    EXPECT_FALSE(GemIconShown());
    ClickReborn();
    EXPECT_TRUE(level().isReborning);
    EXPECT_EQ(world->Stored("gemsOwned", -1), 0);
  }
}

TEST_F(GameOverTest, TooFewGemsOpenTheGemsPanelAndChargeNothing) {
  // One gem short of level 25's first price of 10, the closest case that has to be refused.
  Play(LevelSettings().Level(25).Store("gemsOwned", 9));
  Die();
  ClickReborn();
  EXPECT_FALSE(level().isReborning);
  EXPECT_TRUE(dialogs().isGemsPanelActive);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 9);
  EXPECT_EQ(level().gameState, State::Dying);
}

TEST_F(GameOverTest, AfterARebornTheCameraSlidesOnAndTheHeroComesBackAtTheNextPointWithTheFullTime) {
  Play(LevelSettings().Level(3).Store("gemsOwned", 5).Seconds(200));
  lp::Transform& camera = *level().mainCam->transform();
  camera.SetPosition({25, camera.position().y, 0});  // the view shows x 15..35
  // Already below zero, so the very next frame has to notice the time-out and start the death.
  level().GameSecLeft = -1.5f;                        // the time has run out
  world->Frame();
  ASSERT_EQ(level().gameState, State::Dying) << "died of time-out";
  world->Frames(40);
  ClickReborn();
  // Level 3 has a base price of 1, so the first reborn leaves 4 of the 5 gems.
  EXPECT_EQ(world->Stored("gemsOwned", 0), 4);
  EXPECT_EQ(level().rebornTimes, 1);
  EXPECT_FLOAT_EQ(level().GameSecLeft, 200);
  EXPECT_FALSE(world->AnimatorAt("GameOverPanel").GetBool("isFadeIn"));
  // The first point at least 2.5 units right of the view's left edge (15) is at column 30, not 16.
  ASSERT_NE(level().rbPoint_leftmost, nullptr);
  // Column 16 stands at 16.5, only 1.5 units from the left edge, and is passed over. Column 30 is
  // 15.5 units from it and is the nearest that qualifies.
  EXPECT_FLOAT_EQ(level().rbPoint_leftmost->transform()->position().x, 30.5f);
  ASSERT_GT(world->FramesUntil([&] { return level().gameState == State::InGame; }, 600), 0);
  // The camera moves from 25 to 32.1, with up to one slide step of overshoot.
  EXPECT_NEAR(camera.position().x, 30.5f + 10 - 0.42f * 20, 0.26f) << "slid until the point stood at 42 %";
  EXPECT_FLOAT_EQ(world->heroPosition().x, 30.5f);
  EXPECT_FALSE(world->hero().isDying);
  EXPECT_GT(world->hero().HurtInvincibleTimeLeft, 0) << "back blinking";
  EXPECT_FALSE(level().isReborning);
  EXPECT_TRUE(level().GameSecLeftRunning);
  // The clock was refilled to 200 at the purchase, so less than a second may have been counted by
  // the time the hero is back.
  EXPECT_GT(level().GameSecLeft, 199);
  EXPECT_EQ(world->AnalyticsEvents().back(), "PlayerReborns:3");
  EXPECT_EQ(world->MusicState(), GameMusicManager::kLevelThemePlaying);
  EXPECT_FALSE(world->IsActive("GameOverPanel")) << "it switched itself off";
}

// The same key meets three situations: with no dialog on top it changes nothing, while the gems
// panel is still fading in it is ignored, and once that panel has come in it closes it. The
// game-over panel stays through all three.
TEST_F(GameOverTest, TheBackKeyClosesTheTopDialogOverTheGameOverPanelAndOtherwiseDoesNothing) {
  Play(LevelSettings().Level(25).Store("gemsOwned", 0));
  Die();
  world->Frame({lp::Key::Escape});
  world->Frames(30);
  EXPECT_EQ(level().gameState, State::Dying);
  EXPECT_TRUE(world->IsActive("GameOverPanel"));
  dialogs().GemsButtonClicked();
  ASSERT_TRUE(dialogs().isGemsPanelActive);
  world->Frame({lp::Key::Escape});  // still fading in
  world->Frames(30);
  EXPECT_TRUE(dialogs().isGemsPanelActive);
  world->Frame({lp::Key::Escape});
  world->Frames(30);
  EXPECT_FALSE(dialogs().isGemsPanelActive);
  EXPECT_TRUE(world->IsActive("GameOverPanel"));
}

TEST_F(GameOverTest, AVideoWatchedFromTheGameOverPanelPaysFiveGemsForTheReborn) {
  Play(LevelSettings().Level(25).Store("gemsOwned", 5));
  Die();
  world->Frames(30);  // the first video has loaded
  world->Frame({}, {"GameOverPanel/Frame/Offer/VideoButton"});
  // Five seconds of video at 60 frames a second, with five frames to spare.
  world->Frames(5 * 60 + 5);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 10);
  EXPECT_TRUE(dialogs().isGemsUnlockedActive) << "the level's own gems-unlocked panel";
  // The video's own screen is closed first; the gems-unlocked panel behind it then takes the back
  // key.
  world->Frame({}, {"RewardedVideo/CloseButton"});
  world->Frame({lp::Key::Escape});  // the back key closes the gems-unlocked panel
  world->Frames(30);
  EXPECT_FALSE(dialogs().isGemsUnlockedActive);
  ClickReborn();
  EXPECT_TRUE(level().isReborning) << "now the price of 10 is paid";
  // The 5 gems owned and the 5 from the video exactly cover the price of 10.
  EXPECT_EQ(world->Stored("gemsOwned", 0), 0);
}

TEST_F(GameOverTest, DecliningTheRebornOffersRestartAndLeave) {
  Play(LevelSettings().Level(4));
  Die();
  world->Frame({}, {"GameOverPanel/Frame/Offer/NoButton"});
  // Declining moves the panel to a second state with its own buttons, so the menu button is
  // clicked only after that change has had time to play.
  world->Frames(30);
  EXPECT_TRUE(world->AnimatorAt("GameOverPanel").IsInState("GameOverPanel_NotReborn"));
  world->Frame({}, {"GameOverPanel/Frame/Choices/MenuButton"});
  EXPECT_TRUE(level().loadingMenu);
  EXPECT_GT(world->FramesUntil([&] { return world->world().activeSceneName() == "0B"; }, 120), 0);
}

}  // namespace
}  // namespace leapling::testing
