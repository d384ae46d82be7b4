/*
 * Checks on which frame a clip's events reach the EventProbe beside the Animator, and what pose
 * goes with them, as frame length, speed, pausing and Play vary. SetUp puts samples/Probe on an
 * object; a test then steps the world through Run or RunSeconds and compares the texts heard, in
 * order. The probe keeps its list until it is cleared, so later expectations in a test include
 * what came earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"

namespace animtest {
namespace {

using Texts = std::vector<std::string>;

class AnimationEventTest : public AnimationTest {
 protected:
  EventProbe* probe = nullptr;
  lp::Animator* animator = nullptr;
  void SetUp() override {
    animator = MakeAnimated("samples/Probe");
    probe = animator->GetComponent<EventProbe>();
  }
  float Height() const { return animator->transform()->localPosition().y; }
};

// Frame lengths that add up exactly to the clip's times (1/16), that do not divide them
// (0.03), and whose float value lies above (1/60, 1/30, 0.1) or below (0.02) the true
// one. World::Step caps a frame at 0.1 s.
const float kFrameLengths[] = {1.f / 60.f, 1.f / 30.f, 0.1f, 0.0625f, 0.03f, 0.02f};

TEST_F(AnimationEventTest, LoopingClipFiresEachEventOncePerPassWhateverTheFrameLength) {
  for (float dt : kFrameLengths) {
    SCOPED_TRACE(dt);
    animator->Play("ticking");
    // The list still holds the events of the previous frame length. Clearing it after Play loses
    // nothing of the new pass, whose first event waits for the next frame.
    probe->heard.clear();
    // Two passes and a little: the start of the third pass is reached with the end of the second.
    RunSeconds(1.0f + dt / 2, dt);
    // For 0.03 s the run is 34 frames, 1.02 s: two passes of 0.5 s and 0.02 s of a third, which
    // has fired its start but not its middle.
    EXPECT_EQ(probe->Texts(), (Texts{"start", "middle", "end", "start", "middle", "end", "start"}));
  }
}

TEST_F(AnimationEventTest, EventAtTheExactEndFiresOnceInTheFrameThatReachesTheEnd) {
  for (float dt : kFrameLengths) {
    SCOPED_TRACE(dt);
    animator->Play("rising");
    probe->heard.clear();
    uint64_t firstFrame = world.clock().frameCount;
    // The small subtraction absorbs the error of the float: 0.5 / 0.02f comes out just above 25
    // and would round up to 26, while 0.03 gives 16.67 and so 17.
    int framesToEnd = static_cast<int>(std::ceil(0.5 / dt - 1e-4));
    Run(framesToEnd - 1, dt);
    EXPECT_TRUE(probe->heard.empty()) << "fired before the end";
    Run(1, dt);
    ASSERT_EQ(probe->Texts(), Texts{"risen"});
    // The probe notes how many frames were complete, so an event in the 30th frame of 1/60 s
    // carries firstFrame + 29.
    EXPECT_EQ(probe->heard[0].frame, firstFrame + framesToEnd - 1);
    EXPECT_FLOAT_EQ(Height(), 2.f);
    RunSeconds(2, dt);
    EXPECT_EQ(probe->Texts(), Texts{"risen"}) << "a clip that does not loop passes its end once";
    EXPECT_EQ(animator->CurrentStateName(), "rising");
  }
}

TEST_F(AnimationEventTest, NothingFiresWhileStoppedNotEvenAtTimeZero) {
  animator->SetSpeed(0);
  Run(120);
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(animator->NormalizedTime(), 0);
  animator->Play("rising");
  Run(60);
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(Height(), 0.f);
}

TEST_F(AnimationEventTest, PauseAndResumeContinueWhereTheHeadStoppedWithoutRepeatsOrGaps) {
  RunSeconds(0.2f);
  ASSERT_EQ(probe->Texts(), Texts{"start"});
  animator->SetSpeed(0);
  double pausedAt = animator->NormalizedTime();
  Run(90);
  EXPECT_EQ(probe->Texts(), Texts{"start"});
  EXPECT_EQ(animator->NormalizedTime(), pausedAt);
  animator->SetSpeed(1);
  RunSeconds(0.1f);
  EXPECT_EQ(probe->Texts(), (Texts{"start", "middle"}));
  RunSeconds(0.2f);
  EXPECT_EQ(probe->Texts(), (Texts{"start", "middle", "end", "start"}));
  // The time counts passes and does not wrap: 0.2 + 0.1 + 0.2 s of a 0.5 s clip reads 1.0, not 0.
  EXPECT_NEAR(animator->NormalizedTime(), 1.0, 1e-4);
}

TEST_F(AnimationEventTest, PlayRestartsFromTheBeginningAlsoInTheStateAlreadyPlaying) {
  animator->Play("rising");
  RunSeconds(0.3f);
  EXPECT_NEAR(Height(), 1.2f, 1e-4);
  animator->Play("rising");
  EXPECT_EQ(animator->NormalizedTime(), 0);
  Run(1, 0.05f);
  EXPECT_NEAR(Height(), 0.2f, 1e-4) << "the pose after one frame of the new pass";
  // 0.05 + 0.45 s is one whole pass counted from the second Play; the 0.3 s played before it must
  // not count.
  RunSeconds(0.45f);
  EXPECT_EQ(probe->Texts(), Texts{"risen"}) << "the end of the restarted pass is passed once";

  animator->Play("ticking");
  RunSeconds(0.3f);
  animator->Play("ticking");
  Run(1);
  // The abandoned pass had gone beyond its middle at 0.3 s but not to its end, so no "end"
  // appears; "risen" is left from the first half of the test.
  EXPECT_EQ(probe->Texts(), (Texts{"risen", "start", "middle", "start"}));
}

TEST_F(AnimationEventTest, PlayWhileStoppedShowsTheFirstPoseAtOnceAndWaitsToFire) {
  animator->Play("rising");
  RunSeconds(0.3f);
  animator->SetSpeed(0);
  animator->Play("rising");
  Run(1);
  EXPECT_EQ(Height(), 0.f);
  EXPECT_EQ(animator->CurrentStateName(), "rising");
  animator->SetSpeed(1);
  RunSeconds(0.5f);
  EXPECT_EQ(probe->Texts(), Texts{"risen"});
}

TEST_F(AnimationEventTest, EventThatPlaysAnotherStateDropsTheRestOfTheOldPass) {
  animator->Play("switching");
  RunSeconds(0.15f);
  EXPECT_EQ(animator->CurrentStateName(), "rising");
  EXPECT_TRUE(probe->heard.empty());
  RunSeconds(0.5f);
  EXPECT_EQ(probe->Texts(), Texts{"risen"});
}

TEST_F(AnimationEventTest, SpeedScalesClipTimeAndItsEvents) {
  animator->SetSpeed(2);
  animator->Play("rising");
  RunSeconds(0.25f);
  EXPECT_EQ(probe->Texts(), Texts{"risen"});
  EXPECT_FLOAT_EQ(Height(), 2.f);
}

TEST_F(AnimationEventTest, EventWithAPathCallsTheComponentOfThatChild) {
  lp::GameObject* body = animator->gameObject()->FindChild("Body");
  body->AddComponent<EventProbe>();
  // The list is static and shared by both probes, which is what lets it show the order of events
  // between two objects.
  EventProbe::arrivals.clear();
  animator->Play("telling the body");
  RunSeconds(0.3f);
  EXPECT_EQ(EventProbe::arrivals, (Texts{"Body:to the body", "Hero:to the hero"}));
}

}  // namespace
}  // namespace animtest
