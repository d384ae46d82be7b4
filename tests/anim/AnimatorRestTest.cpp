// Resting animators: every case runs in two worlds fed the same frames, one whose
// animators may rest and a twin whose animators play every frame; what can be seen or
// heard (pictures near the view, states, events, the time asked for) never differs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/anim/AnimationSystem.h"
#include "tests/anim/AnimationFixture.h"

namespace animtest {
namespace {

// Pointers into the object tree of one world. The world owns what they point at, so they must not
// be used once the carrier is destroyed.
struct Spinner {
  lp::Animator* animator;
  lp::GameObject* carrier;  // the spinner's parent
  SpriteRenderer* sprite;
  EventProbe* probe;
};

struct Twins {
  Spinner resting;
  Spinner playing;
};

class AnimatorRestTest : public AnimationTest {
 protected:
  // The view finder reads the member when it is called, so moving the view later reaches both
  // worlds without setting it again. Resting is switched off in the twin alone, which makes it the
  // measure for the other world.
  AnimatorRestTest() {
    twin.System<lp::AnimationSystem>().SetResting(false);
    for (lp::World* w : {&world, &twin})
      w->SetViewFinder([this](const lp::World&) { return std::optional<lp::Bounds>(view); });
  }

  // A spinner (samples/Spinner, looping its sprites and alpha) at `x` on a carrier
  // object, in both worlds.
  Twins MakeSpinners(float x) { return {MakeSpinner(world, x), MakeSpinner(twin, x)}; }

  // Frames of varying length, as a window gives them, the same in both worlds.
  void Frames(int count, const std::function<void()>& afterEach = {}) {
    // A frame of no time and one of double length are among them, so a resting animator has to
    // catch up over uneven steps, not over one average.
    static constexpr float kLengths[] = {1.f / 60, 1.f / 60, 1.f / 58.5f, 1.f / 60, 1.f / 61.25f, 0.f, 1.f / 30};
    for (int i = 0; i < count; ++i) {
      // The counter runs on across calls, so a later call continues the pattern where the last one
      // stopped: after a first Frames(2) the next frame is 1/58.5 s.
      float dt = kLengths[frame_++ % std::size(kLengths)];
      // Which world is current is shared state, so it is switched before a step, and left on the
      // first world for the test's own code.
      world.MakeCurrent();
      world.Step(dt);
      twin.MakeCurrent();
      twin.Step(dt);
      world.MakeCurrent();
      if (afterEach) afterEach();
    }
  }

  size_t Playing(lp::World& w) { return w.System<lp::AnimationSystem>().PlayingCount(); }

  static void ExpectSameLook(const Twins& t, const std::string& when) {
    EXPECT_EQ(t.resting.sprite->sprite, t.playing.sprite->sprite) << when;
    EXPECT_EQ(t.resting.sprite->color, t.playing.sprite->color) << when;  // bit for bit
    EXPECT_EQ(t.resting.animator->CurrentStateName(), t.playing.animator->CurrentStateName()) << when;
  }

  // The bounds are a centre and half sizes, so an x of 100 covers 90 to 110.
  void ViewAt(float x) { view = lp::Bounds{{x, 5}, {10, 6}}; }

  lp::World twin;
  lp::Bounds view{{10, 5}, {10, 6}};  // x from 0 to 20

 private:
  Spinner MakeSpinner(lp::World& w, float x) {
    auto carrier = std::make_unique<lp::GameObject>("Carrier");
    carrier->transform()->SetPosition({x, 4, 0});
    auto spinner = std::make_unique<lp::GameObject>("Spinner");
    auto* sprite = spinner->AddComponent<SpriteRenderer>();
    auto* probe = spinner->AddComponent<EventProbe>();
    auto* animator = spinner->AddComponent<lp::Animator>();
    animator->SetController("samples/Spinner");
    carrier->AddChild(std::move(spinner));
    // Moving the unique_ptr leaves the objects where they are in memory, so the component pointers
    // taken above still hold.
    lp::GameObject* adopted = w.Adopt(std::move(carrier));
    return {animator, adopted, sprite, probe};
  }

  uint64_t frame_ = 0;
};

TEST_F(AnimatorRestTest, AFarSpinnerRestsAndShowsExactlyWhatItWouldHaveOnceItComesNear) {
  struct Case {
    const char* name;
    std::function<void(Twins&)> bringNear;
  };
  // The spinner starts at x = 100 with the view over 0 to 20. The cases move the view to 90 to
  // 110, the spinner to 12, or the carrier by -90 to 10; the last leaves the spinner's own
  // transform alone, so the change has to be noticed through the parent.
  const Case cases[] = {
      {"the view comes to it", [this](Twins&) { ViewAt(100); }},
      {"it is moved into the view",
       [](Twins& s) {
         for (Spinner* one : {&s.resting, &s.playing}) one->animator->transform()->SetPosition({12, 4, 0});
       }},
      {"its parent carries it into the view",
       [](Twins& s) {
         for (Spinner* one : {&s.resting, &s.playing}) one->carrier->transform()->Translate({-90, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the view, which the first case moved.
    ViewAt(10);
    Twins spinners = MakeSpinners(100);
    Frames(2);
    EXPECT_EQ(Playing(world), 0u) << "far from the view it rests";
    EXPECT_EQ(Playing(twin), 1u);
    Frames(437);
    c.bringNear(spinners);
    Frames(1);
    EXPECT_EQ(Playing(world), 1u) << "near the view it plays again";
    Frames(40, [&] { ExpectSameLook(spinners, "in view"); });
    world.Destroy(spinners.resting.carrier);
    twin.Destroy(spinners.playing.carrier);
    // Lets a frame pass after the destruction, so that the next case counts its own spinners
    // alone.
    Frames(1);
  }
}

TEST_F(AnimatorRestTest, WhatChangesARestingAnimatorFindsItWhereItWouldBe) {
  Twins spinners = MakeSpinners(100);
  auto both = [&](const std::function<void(lp::Animator&)>& change) {
    change(*spinners.resting.animator);
    change(*spinners.playing.animator);
  };
  Frames(300);
  // Asking for the time is itself enough to bring a resting animator up to date; it need not come
  // near the view first.
  EXPECT_DOUBLE_EQ(spinners.resting.animator->NormalizedTime(), spinners.playing.animator->NormalizedTime())
      << "the time asked for is caught up";
  Frames(123);
  both([](lp::Animator& a) { a.SetFloat("spinSpeed", 2.5f); });  // the missed frames at the old rate
  Frames(211);
  EXPECT_EQ(Playing(world), 0u) << "rests again at the new rate";
  // Past its first pass, its end now leaves at once for a state without a clip.
  both([](lp::Animator& a) { a.SetBool("leaves", true); });
  Frames(1);
  EXPECT_EQ(spinners.playing.animator->CurrentStateName(), "gone");
  ExpectSameLook(spinners, "after leaving");
  ViewAt(100);
  Frames(1);
  EXPECT_EQ(Playing(world), 0u) << "a state without a clip rests, far or near";
}

TEST_F(AnimatorRestTest, AClipWithEventsPlaysFarAwayAndItsEventsComeOnTheSameFrames) {
  Twins spinners = MakeSpinners(100);
  Frames(20);
  for (Spinner* one : {&spinners.resting, &spinners.playing}) one->animator->Play("ticking");
  Frames(200);
  EXPECT_EQ(Playing(world), 1u) << "a looping clip with an event plays wherever it is";
  // Guards the next comparison: two silent probes would be equal as well.
  EXPECT_GE(spinners.playing.probe->heard.size(), 5u);
  // Heard compares the frame number along with the text, so an event that comes one frame late
  // fails.
  EXPECT_EQ(spinners.resting.probe->heard, spinners.playing.probe->heard);
  for (Spinner* one : {&spinners.resting, &spinners.playing}) {
    one->animator->Play("spin");
    one->probe->heard.clear();
  }
  Frames(97);
  for (Spinner* one : {&spinners.resting, &spinners.playing}) one->animator->SetBool("isHit", true);
  Frames(1);
  EXPECT_EQ(Playing(world), 1u) << "the flash has an event";
  // Lowered after a single frame: the flash still plays to its end and fires once, and then spin
  // resumes.
  for (Spinner* one : {&spinners.resting, &spinners.playing}) one->animator->SetBool("isHit", false);
  Frames(30);
  ASSERT_EQ(spinners.playing.probe->Texts(), std::vector<std::string>{"flashed"});
  EXPECT_EQ(spinners.resting.probe->heard, spinners.playing.probe->heard);
  EXPECT_EQ(spinners.playing.animator->CurrentStateName(), "spin") << "back to spinning at the flash's end";
  EXPECT_EQ(Playing(world), 0u) << "and resting again";
  ViewAt(100);
  // One frame in view must bring back the exact sprite and colour that playing on since the flash
  // would have reached.
  Frames(1);
  ExpectSameLook(spinners, "in view after the flash");
}

TEST_F(AnimatorRestTest, AStoppedAnimatorRestsInViewUntilItIsStartedAgain) {
  Twins spinners = MakeSpinners(12);  // in view
  Frames(50);
  EXPECT_EQ(Playing(world), 1u) << "in view it plays";
  for (Spinner* one : {&spinners.resting, &spinners.playing}) one->animator->SetSpeed(0);
  Frames(2);
  EXPECT_EQ(Playing(world), 0u) << "stopped, it has nothing to do";
  Frames(100, [&] { ExpectSameLook(spinners, "stopped"); });
  // The time spent stopped must not be caught up: the spinner goes on from the pose it held, as
  // its twin does.
  for (Spinner* one : {&spinners.resting, &spinners.playing}) one->animator->SetSpeed(1);
  Frames(40, [&] { ExpectSameLook(spinners, "started again"); });
}

}  // namespace
}  // namespace animtest
