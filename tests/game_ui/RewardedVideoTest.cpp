// Rewarded videos: loading with retries, showing, the reward and the gems-unlocked panel.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/RewardedVideoSchedule.h"
#include "game/ui/GemsUnlockedPanel.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/input/Input.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using lp::Key;
using lp::RewardedVideoService;

constexpr int kFramesPerSecond = 60;

TEST(RewardedVideoRetries, EachFailureInARowWaitsLongerUpToAMinuteAndTheThirtySecondIsTheLast) {
  // A bare AdManager without a world is enough, because the schedule works on its fields alone.
  AdManager ads;
  const float expected[] = {2, 5, 10, 20, 30, 60, 60, 60};
  for (float delay : expected) {
    RewardedVideoSchedule::LoadFailed(ads);
    EXPECT_TRUE(ads.RewardReloading);
    EXPECT_EQ(ads.RewardTimeLeft, delay) << "failure " << ads.RewardRetryNo;
    // Cleared by hand as if the retry had begun, so the next round shows that the failure itself
    // sets the flag again.
    ads.RewardReloading = false;
  }
  // Eight failures are counted so far; the loop adds 23 more to reach 31, which makes the call
  // after it the 32nd.
  while (ads.RewardRetryNo < 31) {
    RewardedVideoSchedule::LoadFailed(ads);
    ads.RewardReloading = false;
  }
  RewardedVideoSchedule::LoadFailed(ads);
  EXPECT_FALSE(ads.RewardReloading) << "no retry after the 32nd failure in a row";
  EXPECT_EQ(ads.RewardRetryNo, 32);
}

TEST(RewardedVideoRetries, FailedLoadsAreRetriedAfterTwoFiveTenTwentyAndThirtySeconds) {
  // Five failures followed by a success make six load starts, and so five gaps to compare with the
  // delays.
  MenuWorld world("0B", MenuSettings().FailingAds(5));
  std::vector<int> loadStarts;
  int frame = 0;
  int seen = 0;
  // The delays add up to 67 seconds and the five failing loads to about 5 more, so the sixth start
  // comes near second 72. The limit of 90 seconds ends the loop if a retry never comes.
  while (loadStarts.size() < 6 && frame < 90 * kFramesPerSecond) {
    world.Frame();
    ++frame;
    if (world.ads().loadsStarted() > seen) {
      seen = world.ads().loadsStarted();
      loadStarts.push_back(frame);
    }
  }
  ASSERT_EQ(loadStarts.size(), 6u);
  const float delays[] = {2, 5, 10, 20, 30};
  for (size_t i = 0; i < 5; ++i) {
    // A load takes its own second before it fails.
    float gap = (loadStarts[i + 1] - loadStarts[i]) / static_cast<float>(kFramesPerSecond);
    // The first gap is one second of loading plus two of waiting, about 180 frames; two frames
    // either way are allowed for rounding to whole frames.
    EXPECT_NEAR(gap, RewardedVideoService::kLoadSeconds + delays[i], 2.0f / kFramesPerSecond) << "retry " << i + 1;
  }
  world.Frames(2 * kFramesPerSecond);
  EXPECT_TRUE(AdManager::InstanceIn(world.world())->rewardedAd->IsLoaded()) << "the sixth load succeeds";
}

TEST(RewardedVideoDebounce, ARequestWithinAThirdOfASecondOfTheLastIsIgnored) {
  AdManager ads;
  EXPECT_TRUE(RewardedVideoSchedule::AcceptShowRequest(ads));
  EXPECT_FALSE(RewardedVideoSchedule::AcceptShowRequest(ads));
  // The waits add up to 0.31 seconds, just past the limit of 0.3. The refused request in between
  // must not start the wait again, or the last one would be refused too.
  RewardedVideoSchedule::Tick(ads, 0.25f);
  EXPECT_FALSE(RewardedVideoSchedule::AcceptShowRequest(ads));
  RewardedVideoSchedule::Tick(ads, 0.06f);
  EXPECT_TRUE(RewardedVideoSchedule::AcceptShowRequest(ads));
}

class RewardedVideoTest : public ::testing::Test {
 protected:
  // In the level selection once the first video has loaded.
  void SetUp() override {
    // One second for the load and five frames to spare.
    world.Frames(kFramesPerSecond + 5);
    ASSERT_TRUE(AdManager::InstanceIn(world.world())->rewardedAd->IsLoaded());
  }
  OtherDialogsManager& dialogs() { return world.Only<OtherDialogsManager>(); }
  MenuWorld world{"0B"};
};

TEST_F(RewardedVideoTest, ATapWhileNoVideoIsLoadedShowsNothingAndATapSoonAfterIsIgnored) {
  AdManager& ads = *AdManager::InstanceIn(world.world());
  // The loaded video is kept aside while one that has not loaded takes its place. It is put back
  // before the second tap, so that only the time since the first can be the reason for refusing
  // it.
  auto loaded = ads.rewardedAd;
  ads.rewardedAd = world.ads().CreateRewardedAd("not loaded");
  world.Frame({}, {"VideoButton"});
  EXPECT_FALSE(world.ads().IsShowing());
  ads.rewardedAd = loaded;
  world.Frame({}, {"VideoButton"});
  EXPECT_FALSE(world.ads().IsShowing()) << "within 0.3 s of the last tap";
  // Twenty frames are a third of a second, just over the 0.3 seconds that a tap blocks the next.
  world.Frames(20);
  world.Frame({}, {"VideoButton"});
  EXPECT_TRUE(world.ads().IsShowing());
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysFiveGemsAndOpensTheGemsUnlockedPanel) {
  world.Frame({}, {"VideoButton"});
  ASSERT_TRUE(world.ads().IsShowing());
  EXPECT_TRUE(lp::Input::State().gameInputBlocked()) << "the video has the keys";
  // Stops ten frames short of the five seconds. The fallback of -1 shows that no gem count has
  // been written at all; the next 20 frames then cross the end.
  world.Frames(5 * kFramesPerSecond - 10);
  EXPECT_EQ(world.Stored("gemsOwned", -1), -1) << "nothing before the end of the video";
  world.Frames(20);
  // The stored number is the player's new total, while the panel's text below shows only the 5
  // gems just paid. The panel is already complete while the video still lies over it.
  EXPECT_EQ(world.Stored("gemsOwned", -1), 10);
  EXPECT_TRUE(dialogs().isGemsUnlockedActive);
  EXPECT_TRUE(dialogs().isGemsUnlockedCompleted);
  const GemsUnlockedPanel& panel = *dialogs().gemsUnlockedPanel;
  EXPECT_EQ(panel.gemsText->text, "5");
  EXPECT_EQ(panel.gemsImage->sprite.name, "ui/gems1");

  world.Frame({}, {"RewardedVideo/CloseButton"});
  EXPECT_FALSE(world.ads().IsShowing());
  EXPECT_FALSE(lp::Input::State().gameInputBlocked());
  // Closing the video starts the next load with no failures counted, and a little over a second
  // later that load is done.
  EXPECT_EQ(AdManager::InstanceIn(world.world())->RewardRetryNo, 0);
  world.Frames(kFramesPerSecond + 5);
  EXPECT_TRUE(AdManager::InstanceIn(world.world())->rewardedAd->IsLoaded()) << "the next video is ready";

  world.Frames(30);
  world.Click("OkButton");
  EXPECT_FALSE(dialogs().isGemsUnlockedActive);
  EXPECT_FALSE(world.IsActive("OtherDialogsManager/GemsUnlockedPanel"));
}

TEST_F(RewardedVideoTest, TheVideoCannotBeClosedBeforeItHasPlayed) {
  world.Frame({}, {"VideoButton"});
  // Pressed one frame into the video. About a second later, with some four seconds left, it must
  // still be showing and offer no close button.
  world.Frame({Key::Escape});
  world.Frames(60);
  EXPECT_TRUE(world.ads().IsShowing());
  EXPECT_FALSE(world.IsActive("RewardedVideo/CloseButton"));
}

TEST_F(RewardedVideoTest, AfterAClosedVideoTheFailureCountStartsAgain) {
  AdManager& ads = *AdManager::InstanceIn(world.world());
  // Set after the first video has loaded, so the failures hit the load that starts when this one
  // is closed.
  world.ads().InjectFailures(2);
  world.Frame({}, {"VideoButton"});
  world.Frames(5 * kFramesPerSecond + 5);
  world.Frame({Key::Escape});
  EXPECT_FALSE(world.ads().IsShowing());
  world.Frames(kFramesPerSecond + 5);
  EXPECT_EQ(ads.RewardRetryNo, 1);
  // The load fails after about 60 of the 65 frames, so only a few have been taken off the first
  // delay of 2 seconds; a later delay would show in RewardRetryNo.
  EXPECT_EQ(ads.RewardTimeLeft > 1.5f, true) << "the first delay again";
}

TEST(GemHeaps, ThePanelShowsABiggerHeapForMoreGems) {
  // Each limit belongs to the smaller heap: 100 gems still give heap 1 and 101 give heap 2. The 5
  // gems of a video therefore show heap 1, the ui/gems1 picture expected above.
  const std::pair<int, int> cases[] = {{1, 1},    {5, 1},    {100, 1},  {101, 2},  {300, 2},  {301, 3},
                                       {600, 3},  {601, 4},  {1500, 4}, {1501, 5}, {3000, 5}, {3001, 6}};
  for (const auto& [gems, heap] : cases) EXPECT_EQ(GemsUnlockedPanel::HeapFor(gems), heap) << gems;
}

}  // namespace
}  // namespace leapling::testing
