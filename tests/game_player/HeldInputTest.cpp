// Keys and buttons pressed or let go while the hero is not playing (the ready phase, a
// pause, the tutorial, a form change) count from the first playing frame after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/LevelWorld.h"

namespace leapling::testing {
namespace {

using lp::Action;
using State = LevelManager::GameStates;

// A phase out of play, started in play (or from the load) and ended back in play, with
// `during` done in its middle.
struct Phase {
  // The name goes into the failure trace, so it reads on into the case text, as in "a pause, right
  // let go during it".
  const char* name;
  LevelSettings settings;
  // An ASSERT that fails in here returns from this lambda alone, so the test that called it goes
  // on.
  std::function<void(LevelWorld&, const std::function<void()>& during)> run;
};

// The press and the release take a frame each. An input stays down until some later frame lists it
// in its second argument.
void Tap(LevelWorld& w, Action a) {
  w.Frame({a});
  w.Frame({}, {a});
}

const Phase kPhases[] = {
    {"a pause", LevelSettings().InPlay(),
     [](LevelWorld& w, const std::function<void()>& during) {
       Tap(w, Action::Back);
       ASSERT_EQ(w.state(), State::PausedScreen);
       // The paused state is set before the pause has finished coming in, so `during` waits for
       // both.
       ASSERT_GT(w.FramesUntil([&] { return w.level().pauseCompleted; }), 0);
       during();
       Tap(w, Action::Back);
       ASSERT_GT(w.PlayUntilInGame(), 0);
     }},
    {"the ready phase", LevelSettings(),
     [](LevelWorld& w, const std::function<void()>& during) {
       w.Frames(30);
       during();
       ASSERT_GT(w.PlayUntilInGame(), 0);
     }},
    {"a form change", LevelSettings().InPlay(),
     [](LevelWorld& w, const std::function<void()>& during) {
       w.hero().UpgradeToSuper();
       // Five frames in, the change is under way but not over, which puts `during` in its middle.
       w.Frames(5);
       during();
       ASSERT_GT(w.FramesUntil([&] { return !w.hero().isTransitionFrozen; }), 0);
     }},
    {"the tutorial", LevelSettings().Level(1),
     [](LevelWorld& w, const std::function<void()>& during) {
       ASSERT_GT(w.FramesUntil([&] { return w.level().TutorialShowing(); }), 0);
       during();
       w.Frame({lp::Key::Enter});
       ASSERT_GT(w.PlayUntilInGame(), 0);
     }},
};

// How far the hero goes in the next half second.
float RunAfter(LevelWorld& w) {
  // Thirty frames are half a second. The result is signed, so running left would come out
  // negative.
  float x = w.heroPosition().x;
  w.Frames(30);
  return w.heroPosition().x - x;
}

TEST(HeldInputTest, TheHeroRunsAfterAPhaseOutOfPlayExactlyWhenRightIsHeldAtItsEnd) {
  struct Case {
    const char* what;
    bool heldBefore;
    bool heldAfter;
  };
  const Case cases[] = {{"let go during it", true, false},
                        {"pressed during it", false, true},
                        {"held through it", true, true},
                        {"never held", false, false}};
  // Four phases by four cases give sixteen runs, each in a new world, so no held key leaks from
  // one into the next.
  for (const Phase& phase : kPhases)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(phase.name) + ", right " + c.what);
      LevelWorld w(phase.settings);
      if (c.heldBefore) w.Frame({Action::Right});
      phase.run(w, [&] {
        // A frame is spent only where the key changes. For "let go during it" the press list is
        // empty and the release list holds Right; for "held through it" nothing is sent, and the
        // key simply stays down.
        if (c.heldAfter != c.heldBefore) w.Frame(c.heldAfter ? std::vector{Action::Right} : std::vector<Action>{},
                                                 c.heldAfter ? std::vector<Action>{} : std::vector{Action::Right});
      });
      float run = RunAfter(w);
      if (c.heldAfter) EXPECT_GT(run, 1.f);
      else EXPECT_EQ(run, 0.f);
    }
}

TEST(HeldInputTest, AJumpHeldThroughAPauseNeedsANewPressAndOneLetGoEndsTheRiseWhenPlayResumes) {
  LevelWorld w(LevelSettings().InPlay());
  // Taken by index here and in the arrow test, so the pause must stay first in kPhases.
  const Phase& pause = kPhases[0];
  pause.run(w, [&] { w.Frame({Action::Jump}); });
  w.Frames(10);
  EXPECT_EQ(w.hero().playerVelocity.y, 0.f) << "a press during the pause is no jump";
  // Jump is still down from the pause. It has to go up first, or the next frame would hold no new
  // press.
  w.Frame({}, {Action::Jump});
  w.Frame({Action::Jump});
  EXPECT_GT(w.hero().playerVelocity.y, 0.f) << "a new press jumps";

  w.Frames(3);
  float rising = w.hero().playerVelocity.y;
  ASSERT_GT(rising, 0.f);
  // The world resumes without a playing step for the hero, so the speed can be compared exactly
  // before the one frame that cuts it.
  pause.run(w, [&] { w.Frame({}, {Action::Jump}); });
  EXPECT_EQ(w.hero().playerVelocity.y, rising) << "kept through the pause";
  w.Frame();
  // The cut comes first and the frame's gravity after it, so gravity itself is not scaled by the
  // modifier.
  EXPECT_NEAR(w.hero().playerVelocity.y, rising * w.hero().earlyJumpEndModifier + w.hero().gravity * LevelWorld::kFrame,
              1e-4)
      << "the release during the pause cut the rise once play resumed";
}

TEST(HeldInputTest, TheOnScreenArrowHeldThroughAPauseKeepsTheHeroRunning) {
  LevelWorld w(LevelSettings().InPlay());
  const lp::Vector2 rightArrow{280, 720 - 110};
  // Touch 1 stays down through the whole pause, until the call with false lifts it.
  w.Touch(1, rightArrow, true);
  kPhases[0].run(w, [] {});
  EXPECT_GT(RunAfter(w), 1.f);
  w.Touch(1, rightArrow, false);
  // The release needs a frame to reach the hero before the distance is measured, as the check
  // wants exactly 0.
  w.Frame();
  EXPECT_EQ(RunAfter(w), 0.f);
}

}  // namespace
}  // namespace leapling::testing
