// The add-on panel of a level: buying with gems, and the back key over the pause panel.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/ui/AddOnOption.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// The world is built by Play and not by the fixture, because the gems must be in the store when
// the level is created. Each test therefore calls Play first; until then `world` is null and the
// other helpers cannot be used.
class AddOnPanelTest : public ::testing::Test {
 protected:
  void Play(int gems) {
    world = std::make_unique<LevelWorld>(LevelSettings().Level(4).Store("gemsOwned", gems).InPlay());
  }
  // Pauses from play with the add-on button and waits for both fades.
  void OpenFromPlay() {
    world->Frame({}, {"GiftButton"});
    world->Frames(40);
  }
  // Throws for an unknown number, so a missing option fails the test with its number instead of
  // handing out a bad reference.
  AddOnOption& Option(int buttonNo) {
    for (AddOnOption* o : dialogs().addOnOptions)
      if (o->buttonNo == buttonNo) return *o;
    throw std::runtime_error("no add-on " + std::to_string(buttonNo));
  }
  // Presses the option's own button for one frame and reports nothing, so the tests read the store
  // and the flags to see whether the purchase went through.
  void Buy(int buttonNo) { world->Frame({}, {Option(buttonNo).gameObject()->Path()}); }
  OtherDialogsManager& dialogs() { return *world->level().otherDialogsManager; }
  std::unique_ptr<LevelWorld> world;
};

TEST_F(AddOnPanelTest, TheAddOnButtonPausesThePlayAndOpensThePanelWithTheGemCounter) {
  Play(30);
  OpenFromPlay();
  EXPECT_EQ(world->level().gameState, State::PausedScreen);
  EXPECT_TRUE(dialogs().isAddOnPanelActive);
  EXPECT_TRUE(dialogs().isAddOnPanelCompleted);
  EXPECT_TRUE(world->IsActive("OtherDialogsManager/GemsIndicator"));
  EXPECT_EQ(dialogs().addOnOptions.size(), 3u);
}

// Nine gems are less than the price, so the press leads to the gems panel and leaves the stored
// count, the pending flag and the option as they were.
TEST_F(AddOnPanelTest, WithTooFewGemsTheGemsPanelOpensAndNothingIsCharged) {
  Play(9);
  OpenFromPlay();
  Buy(AddOnOption::kBigForm);
  EXPECT_TRUE(dialogs().isGemsPanelActive);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 9);
  EXPECT_FALSE(world->level().toSuperPending);
  EXPECT_FALSE(Option(AddOnOption::kBigForm).already) << "still buyable";
}

TEST_F(AddOnPanelTest, ABoughtAddOnIsPaidMarkedForTheResumeAndShownInEffect) {
  Play(100);
  OpenFromPlay();
  AddOnOption& big = Option(AddOnOption::kBigForm);
  Buy(AddOnOption::kBigForm);
  EXPECT_TRUE(world->level().toSuperPending);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 100 - big.buttonPrice);
  EXPECT_EQ(world->Stored("superPlayer", 0), 1) << "stored at once";
  EXPECT_TRUE(big.already);
  EXPECT_EQ(big.buttonImage->sprite.name, "ui/addon_slot_done");
  EXPECT_FALSE(big.priceText->gameObject()->activeSelf());

  AddOnOption& star = Option(AddOnOption::kInvincibility);
  Buy(AddOnOption::kInvincibility);
  // The second press finds the option already bought, so the total falls by one price for each of
  // the two add-ons, not by three.
  Buy(AddOnOption::kInvincibility);
  EXPECT_EQ(world->Stored("gemsOwned", 0), 100 - big.buttonPrice - star.buttonPrice) << "bought once";
}

TEST_F(AddOnPanelTest, TheStoppedCountdownStaysStoppedAfterPlayResumes) {
  Play(100);
  OpenFromPlay();
  Buy(AddOnOption::kTimeFreeze);
  EXPECT_TRUE(world->level().isTimeFrozen);
  // The first key closes the add-on panel, and after its fade the second one resumes play.
  world->Frame({lp::Key::Escape});
  world->Frames(40);
  world->Frame({lp::Key::Escape});
  ASSERT_GT(world->FramesUntil([&] { return world->level().gameState == State::InGame; }), 0);
  float left = world->level().GameSecLeft;
  world->Frames(120);
  // Compared exactly: a stopped countdown takes nothing off in these 120 frames, or two seconds.
  EXPECT_EQ(world->level().GameSecLeft, left);
  EXPECT_TRUE(Option(AddOnOption::kTimeFreeze).already);
}

// Each key press closes just the topmost layer: gems panel, add-on panel, then the pause itself.
// The state stays PausedScreen until the last press, and a press during a fade is ignored, which
// is why 40 frames pass between them.
TEST_F(AddOnPanelTest, TheBackKeyClosesTheDialogsOneByOneAndThenResumes) {
  Play(9);
  OpenFromPlay();
  Buy(AddOnOption::kBigForm);  // too few gems: the gems panel opens over the add-on panel
  ASSERT_TRUE(dialogs().isGemsPanelActive);
  world->Frame({lp::Key::Escape});  // the gems panel is still fading in
  world->Frames(40);
  EXPECT_TRUE(dialogs().isGemsPanelActive);
  world->Frame({lp::Key::Escape});
  world->Frames(40);
  EXPECT_FALSE(dialogs().isGemsPanelActive);
  EXPECT_TRUE(dialogs().isAddOnPanelActive);
  EXPECT_EQ(world->level().gameState, State::PausedScreen);
  world->Frame({lp::Key::Escape});
  world->Frames(40);
  EXPECT_FALSE(dialogs().isAddOnPanelActive);
  EXPECT_EQ(world->level().gameState, State::PausedScreen);
  world->Frame({lp::Key::Escape});
  EXPECT_GT(world->FramesUntil([&] { return world->level().gameState == State::InGame; }), 0);
}

}  // namespace
}  // namespace leapling::testing
