/*
 * Drives an Animator frame by frame and checks which state it is in, how far its clip has run and
 * which events arrived. SetUp builds a new hero from the Hero sample before each test; a test then
 * sets parameters, advances the world with Run or RunSeconds and reads the state back. Transitions
 * are taken while frames run, so a changed parameter is followed by a frame before the state is
 * checked. The expected numbers rest on the clip lengths, speeds and thresholds stored in the
 * sample controllers, and must change along with them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnimationFixture.h"
#include "platform/anim/AnimationSystem.h"

namespace animtest {
namespace {

class AnimatorStateTest : public AnimationTest {
 protected:
  lp::Animator* hero = nullptr;
  void SetUp() override { hero = MakeAnimated("samples/Hero"); }

};

struct ParameterStep {
  const char* what;
  std::function<void(lp::Animator&)> change;
  const char* expectedState;
};

TEST_F(AnimatorStateTest, BoolAndFloatConditionsPickTheState) {
  // The steps share one hero and build on each other: isWalking stays true from the second step
  // until the fifth clears it, so the two walkSpeed steps between test the float condition alone.
  // Reordering them changes what they prove.
  const ParameterStep steps[] = {
      {"nothing set", [](lp::Animator&) {}, "idle"},
      {"walking", [](lp::Animator& a) { a.SetBool("isWalking", true); }, "walk"},
      {"too slow to walk", [](lp::Animator& a) { a.SetFloat("walkSpeed", 0.05f); }, "idle"},
      {"fast enough again", [](lp::Animator& a) { a.SetFloat("walkSpeed", 0.5f); }, "walk"},
      {"not walking", [](lp::Animator& a) { a.SetBool("isWalking", false); }, "idle"},
      {"exactly at the threshold is not above it", [](lp::Animator& a) {
         // Walking needs more than 0.1, so 0.05 and exactly 0.1 both give idle while 0.5 gives
         // walk.
         a.SetFloat("walkSpeed", 0.1f);
         a.SetBool("isWalking", true);
       }, "idle"},
  };
  for (const ParameterStep& step : steps) {
    step.change(*hero);
    Run(1);
    EXPECT_EQ(hero->CurrentStateName(), step.expectedState) << step.what;
  }
}

TEST_F(AnimatorStateTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
  for (const char* from : {"idle", "walk", "land"}) {
    // The condition has to be off before Play, or the next frame could jump before the starting
    // state was set up; from the second pass on, the hero also still stands in jump.
    hero->SetBool("isJumping", false);
    hero->Play(from);
    hero->SetBool("isJumping", true);
    Run(1);
    EXPECT_EQ(hero->CurrentStateName(), "jump") << "from " << from;
  }
  // The loop leaves the hero in jump with isJumping still true. If the transition could enter its
  // own target, each frame would restart the clip and the time would not grow.
  double before = hero->NormalizedTime();
  Run(5);
  EXPECT_GT(hero->NormalizedTime(), before) << "held condition must not replay the jump";
}

TEST_F(AnimatorStateTest, AtEndTransitionWaitsForAClipThatDoesNotLoopToFinish) {
  hero->SetBool("isJumping", true);
  Run(1);
  // Letting go of isJumping moves jump on to land, the state whose transition to idle waits for
  // the clip's end.
  hero->SetBool("isJumping", false);
  Run(1);
  ASSERT_EQ(hero->CurrentStateName(), "land");
  // The two runs bracket the end of the landing clip: still playing after 0.15 s, over once 0.05 s
  // more has passed.
  RunSeconds(0.15f);
  EXPECT_EQ(hero->CurrentStateName(), "land");
  RunSeconds(0.05f);
  EXPECT_EQ(hero->CurrentStateName(), "idle");
}

TEST_F(AnimatorStateTest, AtEndTransitionOnALoopingClipWaitsForTheEndOfThePass) {
  // The hurt clip is 0.2 s long and plays at speed 2: a pass takes 0.1 s.
  hero->SetBool("isHurt", true);
  // Counting the entering frame, 13 frames of 0.01 s make 1.3 passes when the condition is
  // released. Six more reach 1.9 passes, still inside the second; two more reach 2.1, past its
  // end, and idle follows.
  Run(1, 0.01f);
  ASSERT_EQ(hero->CurrentStateName(), "hurt");
  Run(12, 0.01f);
  hero->SetBool("isHurt", false);
  Run(6, 0.01f);
  EXPECT_EQ(hero->CurrentStateName(), "hurt") << "a pass is still running";
  Run(2, 0.01f);
  EXPECT_EQ(hero->CurrentStateName(), "idle");
}

TEST_F(AnimatorStateTest, FloatParameterCanDriveAStateSpeed) {
  auto* probe = hero->GetComponent<EventProbe>();
  hero->SetBool("isWalking", true);
  // Set before the first frame, so that the frame entering walk already plays at double speed.
  hero->SetFloat("walkSpeed", 2);
  Run(1, 0.05f);
  ASSERT_EQ(hero->CurrentStateName(), "walk");
  Run(4, 0.05f);
  // Five frames of 0.05 s at twice the speed, in lengths of the 0.4 s clip; the frame
  // that entered the state already played it.
  EXPECT_NEAR(hero->NormalizedTime(), 5 * 0.05 * 2 / 0.4, 1e-5);
  // The time comes to 1.25 passes, so the clip has wrapped once, yet its event must have arrived
  // just once.
  EXPECT_EQ(probe->Texts(), std::vector<std::string>{"step"});
}

TEST_F(AnimatorStateTest, ParametersTheControllerLacksOrOfTheOtherTypeAreIgnored) {
  hero->SetBool("isFlying", true);
  // isWalking is a bool and walkSpeed a float, so both calls use the wrong type; neither may
  // convert the value or replace the parameter.
  hero->SetFloat("isWalking", 1);
  hero->SetBool("walkSpeed", false);
  Run(1);
  EXPECT_FALSE(hero->GetBool("isFlying"));
  EXPECT_FALSE(hero->GetBool("isWalking"));
  EXPECT_EQ(hero->GetFloat("walkSpeed"), 1.f);
  // Reading with the wrong type gives zero, not the bool turned into a number.
  EXPECT_EQ(hero->GetFloat("isWalking"), 0.f);
  EXPECT_EQ(hero->CurrentStateName(), "idle");
  hero->SetBool("isWalking", true);
  EXPECT_TRUE(hero->GetBool("isWalking"));
}

TEST_F(AnimatorStateTest, StoppedAnimatorTakesNoTransitionUntilItRunsAgain) {
  hero->SetSpeed(0);
  // A parameter set at speed 0 is kept, and the transition it allows is taken in the first frame
  // after the speed is restored.
  hero->SetBool("isWalking", true);
  Run(30);
  EXPECT_EQ(hero->CurrentStateName(), "idle");
  hero->SetSpeed(1);
  Run(1);
  EXPECT_EQ(hero->CurrentStateName(), "walk");
}

TEST_F(AnimatorStateTest, SwitchingOffGoesBackToTheDefaultStateAndValues) {
  hero->SetBool("isWalking", true);
  hero->SetFloat("walkSpeed", 3);
  Run(1);
  ASSERT_EQ(hero->CurrentStateName(), "walk");
  // No frame runs between the switch and the checks, so the reset must be complete as soon as the
  // object is active again.
  hero->gameObject()->SetActive(false);
  hero->gameObject()->SetActive(true);
  EXPECT_EQ(hero->CurrentStateName(), "idle");
  EXPECT_FALSE(hero->GetBool("isWalking"));
  EXPECT_EQ(hero->GetFloat("walkSpeed"), 1.f);
}

TEST_F(AnimatorStateTest, PooledObjectSwitchedOffByItsEndEventReplaysWhenTakenAgain) {
  lp::Animator* text = MakeAnimated("samples/FloatingText", "ScoreText");
  auto* probe = text->GetComponent<EventProbe>();
  lp::GameObject* object = text->gameObject();
  RunSeconds(0.5f);
  ASSERT_EQ(probe->Texts(), std::vector<std::string>{"hide"});
  EXPECT_FALSE(object->activeSelf());
  // Frames that pass while the object is off must neither advance the clip nor send a second
  // event.
  Run(10);
  object->SetActive(true);
  Run(1, 0.05f);
  EXPECT_NEAR(object->transform()->localPosition().y, 0.1f, 1e-5) << "floats up from the start again";
  // With the 0.05 s above this makes 0.5 s again, the time the first play needed to reach its
  // event.
  RunSeconds(0.45f);
  EXPECT_EQ(probe->Texts(), (std::vector<std::string>{"hide", "hide"}));
}

TEST_F(AnimatorStateTest, AnimatorsAdvanceInCreationOrderNotActivationOrder) {
  // The first wakes up only when activated, after the second.
  lp::Animator* first = MakeAnimated("samples/Probe", "First", false);
  MakeAnimated("samples/Probe", "Second");
  first->gameObject()->SetActive(true);
  Run(1);
  // The arrivals list is shared by the probes, which is what makes the order between two objects
  // visible.
  EXPECT_EQ(EventProbe::arrivals, (std::vector<std::string>{"First:start", "Second:start"}));
}

TEST_F(AnimatorStateTest, DestroyedAnimatorLeavesTheSystemAndTheOthersPlayOn) {
  lp::Animator* doomed = MakeAnimated("samples/Probe", "Doomed");
  auto& system = world.System<lp::AnimationSystem>();
  // The hero and the doomed object.
  ASSERT_EQ(system.Count(), 2u);
  world.Destroy(doomed->gameObject());
  Run(1);
  EXPECT_EQ(system.Count(), 1u);
  hero->SetBool("isWalking", true);
  Run(2);
  EXPECT_EQ(hero->CurrentStateName(), "walk");
}

TEST_F(AnimatorStateTest, ControllerThatCannotLoadIsReportedOnceAndLeavesTheAnimatorIdle) {
  // Capture starts before the object is made, so that a report during creation is counted along
  // with later ones.
  testing::internal::CaptureStderr();
  lp::Animator* broken = MakeAnimated("samples/Missing", "Broken");
  broken->Play("idle");
  broken->SetBool("isWalking", true);
  Run(3);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("'Broken'"), std::string::npos) << said;
  EXPECT_NE(said.find("scenes/animations/samples/Missing.controller.json"), std::string::npos) << said;
  // The first and last places where the path occurs are the same only if it was printed once.
  EXPECT_EQ(said.find("scenes/animations/samples/Missing.controller.json"),
            said.rfind("scenes/animations/samples/Missing.controller.json"))
      << "reported more than once: " << said;
  EXPECT_EQ(broken->CurrentStateName(), "");
  broken->SetController("samples/Hero");
  Run(1);
  EXPECT_EQ(broken->CurrentStateName(), "idle") << "a new controller name is loaded";
}

TEST_F(AnimatorStateTest, CopiesStartFreshWithTheOriginalsSettings) {
  hero->SetSpeed(0.5f);
  hero->SetBool("isWalking", true);
  Run(1);
  // The original is in walk at this point. Controller name and speed carry over to the copy, while
  // the current state and parameter values do not.
  auto* copy = world.Instantiate(hero->gameObject())->GetComponent<lp::Animator>();
  EXPECT_EQ(copy->controllerName(), "samples/Hero");
  EXPECT_EQ(copy->speed(), 0.5f);
  EXPECT_EQ(copy->CurrentStateName(), "idle");
  EXPECT_FALSE(copy->GetBool("isWalking"));
}

}  // namespace
}  // namespace animtest
