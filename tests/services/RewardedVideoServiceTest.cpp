// The local rewarded-video service: loads take their second, failures can be asked for
// from the environment, and a shown video covers the screen until it has played.
#include "platform/services/RewardedVideoService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/EngineContext.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIComponents.h"

namespace {

using lp::RewardedAd;
using lp::RewardedVideoService;

class RewardedVideoServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lp::EngineContext::Reset();
    lp::RegisterUIComponents();
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise make loads fail in later
    // tests.
    unsetenv(RewardedVideoService::kFailuresVariable);
    lp::EngineContext::Reset();
  }
  // Loads `count` videos one after the other; which of them failed.
  std::string LoadOutcomes(int count) {
    // Each call builds its own world and takes the service from it, so the cases don't share one
    // service.
    lp::World world;
    world.MakeCurrent();
    auto& service = world.System<RewardedVideoService>();
    std::string outcomes;
    for (int i = 0; i < count; ++i) {
      auto ad = service.CreateRewardedAd("unit");
      bool failed = false;
      ad->OnAdFailedToLoad = [&](const std::string&) { failed = true; };
      ad->LoadAd(lp::AdRequest{});
      // 70 frames of 1/60 s are about 1.17 s, enough for a load of one second to end either way.
      for (int frame = 0; frame < 70; ++frame) world.Step(1.f / 60.f);
      // A question mark stands for a load that neither failed nor finished, so a stuck load can't
      // pass for either.
      outcomes += failed ? 'F' : (ad->IsLoaded() ? 'L' : '?');
    }
    return outcomes;
  }
};

TEST_F(RewardedVideoServiceTest, FailuresComeFromTheEnvironment) {
  // A number fails that many loads from the first on, so "2" gives FFLL. Zero, a negative number
  // and a word that isn't "all" fail none.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "LLLL"}, {"2", "FFLL"}, {"all", "FFFF"}, {"0", "LLLL"}, {"lots", "LLLL"}, {"-3", "LLLL"}};
  for (const auto& [value, outcomes] : cases) {
    SCOPED_TRACE(value ? value : "(unset)");
    if (value)
      setenv(RewardedVideoService::kFailuresVariable, value, 1);
    else
      unsetenv(RewardedVideoService::kFailuresVariable);
    EXPECT_EQ(LoadOutcomes(4), outcomes);
  }
}

TEST_F(RewardedVideoServiceTest, AShownVideoPaysAtItsEndAndClosesOnlyThen) {
  lp::World world;
  world.MakeCurrent();
  auto& service = world.System<RewardedVideoService>();
  auto ad = service.CreateRewardedAd("unit");
  int rewards = 0, closes = 0;
  ad->OnUserEarnedReward = [&](int) { ++rewards; };
  ad->OnAdClosed = [&] { ++closes; };
  ad->LoadAd(lp::AdRequest{});
  // 61 frames are just over the second that loading takes.
  for (int frame = 0; frame < 61; ++frame) world.Step(1.f / 60.f);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_TRUE(service.IsShowing());
  EXPECT_TRUE(world.Find("RewardedVideo")) << "it covers the screen";
  lp::InputState& input = lp::Input::State();
  // The key is down for one step and released in a fresh input frame, so that the next call counts
  // as a new press.
  auto pressBack = [&] {
    input.BeginFrame();
    input.SetKey(lp::Key::Escape, true);
    world.Step(1.f / 60.f);
    input.BeginFrame();
    input.SetKey(lp::Key::Escape, false);
  };
  pressBack();
  // With the step inside pressBack this makes 241 frames, about 4.02 s, and the video is still
  // running.
  for (int frame = 0; frame < 4 * 60; ++frame) world.Step(1.f / 60.f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 0) << "the back key does not cut a video short";
  // Now 301 frames, about 5.02 s, have passed, so the reward falls due within this last second.
  for (int frame = 0; frame < 60; ++frame) world.Step(1.f / 60.f);
  EXPECT_EQ(rewards, 1);
  // Playing to the end pays the reward but doesn't close the video; that takes the back key, which
  // is obeyed from now on.
  EXPECT_TRUE(service.IsShowing());
  pressBack();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(service.IsShowing());
  EXPECT_FALSE(input.gameInputBlocked());
  ad->Show();
  EXPECT_FALSE(service.IsShowing()) << "a video shows once";
}

}  // namespace
