/*
 * Checks the values that tracks produce, from one track sampled by hand to whole clips that set
 * sprites, axes, colours, active flags and interface fields. The first test calls SampleNumbers
 * directly; the others mostly set a controller parameter, run frames and read the components. A
 * parameter takes effect in the next frame, and the new state's clip already advances in it, so at
 * speed 1 three frames of 0.05 s put the head at 0.15 s.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/anim/AnimationTrack.h"

namespace animtest {
namespace {

lp::TrackKey Key(float time, float value) {
  lp::TrackKey k;
  k.time = time;
  k.numbers[0] = value;
  return k;
}

TEST(AnimationTrackSampling, BlendsBetweenKeysHoldsOutsideThemAndJumpsAtSharedTimes) {
  lp::AnimationTrack track;
  // Keys sharing a time make an instant jump: the later one wins from that time on.
  track.keys = {Key(0.5f, 0), Key(1, 10), Key(1, 20), Key(2, 40)};
  struct Case {
    float time;
    float linear;
    float stepped;
  };
  // From 0.5 to 1 s the value climbs from 0 to 10, so 0.999 s gives 0.499 / 0.5 * 10 = 9.98.
  // Stepped sampling keeps the value of the last key reached, which is why 1.5 s gives 20 and not
  // 30.
  const Case cases[] = {
      {0, 0, 0}, {0.5f, 0, 0}, {0.75f, 5, 0}, {0.999f, 9.98f, 0}, {1, 20, 20},
      {1.5f, 30, 20}, {2, 40, 40}, {9, 40, 40},
  };
  for (const Case& c : cases) {
    track.stepped = false;
    EXPECT_NEAR(track.SampleNumbers(c.time)[0], c.linear, 1e-4) << "linear at " << c.time;
    track.stepped = true;
    EXPECT_NEAR(track.SampleNumbers(c.time)[0], c.stepped, 1e-4) << "stepped at " << c.time;
  }
}

class AnimationTrackTest : public AnimationTest {
 protected:
  lp::Animator* hero = nullptr;
  void SetUp() override { hero = MakeAnimated("samples/Hero"); }
  SpriteRenderer* Sprite() const { return hero->GetComponent<SpriteRenderer>(); }
  lp::Transform* Body() const { return hero->transform()->Find("Body"); }
  lp::GameObject* Dust() const { return hero->gameObject()->FindChild("Dust"); }
};

TEST_F(AnimationTrackTest, SpriteFramesStepAndWrapWithTheLoop) {
  hero->SetBool("isWalking", true);
  const std::pair<int, const char*> framesAndSprite[] = {
      {1, "probe/walk1"}, {2, "probe/walk2"}, {2, "probe/walk3"}, {2, "probe/walk4"}, {2, "probe/walk1"},
  };
  // Frames of 0.05 s: the head is at 0.05, 0.15, 0.25, 0.35 and 0.45 (0.05 into the next pass).
  for (auto [frames, sprite] : framesAndSprite) {
    Run(frames, 0.05f);
    // NormalizedTime is in passes; multiplying by the clip's length of 0.4 s turns it into seconds
    // for the message.
    EXPECT_EQ(Sprite()->sprite.name, sprite) << "at " << hero->NormalizedTime() * 0.4 << " s";
  }
}

TEST_F(AnimationTrackTest, OneAxisTrackLeavesTheOtherAxesAlone) {
  // Start values away from zero, so that an x or z reset by the y track would show.
  Body()->SetLocalPosition({3, 0, 5});
  hero->SetBool("isWalking", true);
  Run(2, 0.05f);
  EXPECT_EQ(Body()->localPosition().x, 3.f);
  EXPECT_NEAR(Body()->localPosition().y, 0.05f, 1e-5);
  EXPECT_EQ(Body()->localPosition().z, 5.f);
}

TEST_F(AnimationTrackTest, TwoNumberScaleKeysLeaveZAndChildActiveFlagFollowsItsKeys) {
  hero->transform()->SetLocalScale({1, 1, 7});
  hero->SetBool("isJumping", true);
  Run(1, 0.05f);
  EXPECT_FALSE(Dust()->activeSelf());
  // At 0.05 s Dust was still off; by 0.15 s the head has passed the key that switches it on.
  Run(2, 0.05f);
  EXPECT_TRUE(Dust()->activeSelf());
  lp::Vector3 scale = hero->transform()->localScale();
  EXPECT_NEAR(scale.x, 0.9f, 1e-5);
  EXPECT_NEAR(scale.y, 1.1f, 1e-5);
  EXPECT_EQ(scale.z, 7.f);
  hero->SetBool("isJumping", false);
  Run(1, 0.05f);
  EXPECT_EQ(hero->CurrentStateName(), "land");
  EXPECT_FALSE(Dust()->activeSelf());
}

TEST_F(AnimationTrackTest, ColourBlendsWholeWhileItsAlphaChannelSteps) {
  hero->SetBool("isHurt", true);
  // The hurt state plays at speed 2: 0.025 s of frame time is 0.05 s of clip.
  Run(1, 0.025f);
  lp::Color c = Sprite()->color;
  EXPECT_NEAR(c.r, 1.f, 1e-5);
  EXPECT_NEAR(c.g, 0.75f, 1e-5);
  EXPECT_NEAR(c.b, 0.75f, 1e-5);
  EXPECT_EQ(c.a, 1.f);
  // Three frames are now 0.15 s of clip: green has fallen from 1 by 5 per second to 0.25, while
  // alpha, still 1 at 0.05 s, has stepped to its next key.
  Run(2, 0.025f);
  c = Sprite()->color;
  EXPECT_NEAR(c.g, 0.25f, 1e-5);
  EXPECT_EQ(c.a, 0.25f);
}

TEST_F(AnimationTrackTest, StillPoseDoesNotCountAsMovingTheTransform) {
  Run(2);
  std::vector<lp::GameObject*> moved;
  // Takes away what the setup and the first frames moved, so that the second call answers for the
  // five frames after it.
  world.TakeMovedObjects(moved);
  Run(5);
  world.TakeMovedObjects(moved);
  EXPECT_TRUE(moved.empty()) << "idle keys the same position every frame";
}

TEST_F(AnimationTrackTest, TrackWithoutItsTargetIsReportedOnceAndTheOthersStillPlay) {
  auto root = std::make_unique<lp::GameObject>("Bodiless");
  root->AddComponent<SpriteRenderer>();
  auto* animator = root->AddComponent<lp::Animator>();
  animator->SetController("samples/Hero");
  // Capturing starts before the world takes the object, so a warning given during that step is
  // caught as well.
  testing::internal::CaptureStderr();
  world.Adopt(std::move(root));
  animator->SetBool("isWalking", true);
  Run(1);
  // Leaving walk and coming back gives the skipped track a second chance to complain.
  animator->Play("idle");
  animator->Play("walk");
  Run(1);
  std::string said = testing::internal::GetCapturedStderr();
  const std::string walkWarning = "samples/walk.clip.json: track 2 (Body localPosition.y) is skipped: no child \"Body\"";
  EXPECT_NE(said.find(walkWarning), std::string::npos) << said;
  // The first and the last match are at the same place, so the warning came exactly once.
  EXPECT_EQ(said.find(walkWarning), said.rfind(walkWarning)) << said;
  EXPECT_NE(said.find("no component here answers the event method \"Note\""), std::string::npos) << said;
  EXPECT_EQ(animator->GetComponent<SpriteRenderer>()->sprite.name, "probe/walk1");
}

// An interface panel: a CanvasGroup that fades and a child frame whose RectTransform
// slides up into place.
class InterfaceTrackTest : public AnimationTest {
 protected:
  lp::Animator* panel = nullptr;
  CanvasGroup* group = nullptr;
  RectTransform* frame = nullptr;
  EventProbe* probe = nullptr;
  void SetUp() override {
    auto root = std::make_unique<lp::GameObject>("GemsPanel");
    group = root->AddComponent<CanvasGroup>();
    probe = root->AddComponent<EventProbe>();
    panel = root->AddComponent<lp::Animator>();
    panel->SetController("samples/Panel");
    frame = root->AddChild(std::make_unique<lp::GameObject>("Frame"))->AddComponent<RectTransform>();
    world.Adopt(std::move(root));
  }
};

TEST_F(InterfaceTrackTest, FadeInKeysAlphaAndPositionThenSettles) {
  Run(1);
  EXPECT_EQ(group->alpha, 0.f) << "hidden";
  panel->SetBool("isFadeIn", true);
  // These 0.25 s are half of the fade. The next five frames reach its end, by which the event has
  // fired and the state has moved on to shown.
  Run(5, 0.05f);
  EXPECT_EQ(panel->CurrentStateName(), "fading_in");
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5);
  EXPECT_NEAR(frame->anchoredPosition.y, -20.f, 1e-4);
  EXPECT_EQ(frame->anchoredPosition.x, 5.f);
  Run(5, 0.05f);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_EQ(frame->anchoredPosition.y, 0.f);
  EXPECT_EQ(probe->Texts(), std::vector<std::string>{"faded in"});
  EXPECT_EQ(panel->CurrentStateName(), "shown");
  // The end of the fade is behind, so further frames must not repeat its event.
  Run(10);
  EXPECT_EQ(probe->Texts(), std::vector<std::string>{"faded in"});
  panel->SetBool("isFadeIn", false);
  Run(1);
  EXPECT_EQ(panel->CurrentStateName(), "hidden");
  EXPECT_EQ(group->alpha, 0.f);
}

}  // namespace
}  // namespace animtest
