/*
 * Drives the hero through short scripted levels drawn as text and checks position, velocity,
 * collider, animation flags and camera after chosen frames. A test builds a LevelWorld, feeds key
 * presses and releases into single steps, then lets further empty steps play out; a pressed key
 * stays held until it is released, so one press can cover a long run. The later groups use the
 * same loop for pausing, dying, the JSON report, animator state names and changes of form.
 * Expected values mostly come from the hero's own tuning fields, so the tests follow changes to
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelWorld.h"
#include "game/player/PlayerReport.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

using leapling::testing::LevelMap;
using leapling::testing::LevelSettings;
using leapling::testing::LevelWorld;
using lp::Action;

// The tests count time in whole steps of this length, so 60 frames make one second of play.
constexpr float kFrame = LevelWorld::kFrame;

// One cell is one world unit and the bottom row fills y from 0 to 1. A hero standing on it
// therefore has position y = 1, the resting height that several tests expect.
const std::vector<std::string> kFlat = {
    "..............................",
    "..............................",
    "..............................",
    "....H.........................",
    "##############################",
};

// The velocity is compared exactly: gravity must be cancelled within the frame it acts in, since a
// small leftover downward speed would already fail. The position gets a tolerance because the
// contact with the ground is computed in floats.
TEST(HeroMotion, StandingStillOnFlatGroundStaysPutAndShowsTheGroundAnimation) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  for (int i = 0; i < 30; ++i) {
    w.Frame();
    EXPECT_NEAR(w.heroPosition().y, 1.f, 1e-5) << "frame " << i;
    EXPECT_EQ(w.hero().playerVelocity.y, 0.f) << "frame " << i;
  }
  EXPECT_TRUE(w.hero().grounded());
  EXPECT_FALSE(w.AnimBool("isJumping"));
  EXPECT_FALSE(w.AnimBool("isWalking"));
}

TEST(HeroMotion, AWallStopsTheHeroFlushWithItAndZeroesItsSpeedEveryFrame) {
  LevelWorld w(LevelMap({
      "..........",
      "......#...",
      "..H...#...",
      "##########",
  }), LevelSettings().InPlay());
  // Right is pressed once and not released, so the hero keeps pushing against the wall for the
  // rest of the test.
  w.Frame({Action::Right});
  for (int i = 0; i < 90; ++i) w.Frame();
  float heroRight = w.hero().boxCol->bounds().max().x;
  // The two checks give an uneven window around the wall's left face at x = 6: the collider may
  // stop up to 0.002 short of it, but may enter it by no more than 0.0001.
  EXPECT_NEAR(heroRight, LevelWorld::ColumnX(6), 2e-3);
  EXPECT_LE(heroRight, LevelWorld::ColumnX(6) + 1e-4);
  float x = w.heroPosition().x;
  // The key is still down, so each frame tries to speed the hero up again. Speed must read exactly
  // 0 after every step, and x must not creep.
  for (int i = 0; i < 5; ++i) {
    w.Frame();
    EXPECT_EQ(w.hero().playerVelocity.x, 0.f);
    EXPECT_NEAR(w.heroPosition().x, x, 1e-5);
  }
  // The walking flag follows the held direction and not the actual movement, which is zero here.
  EXPECT_TRUE(w.AnimBool("isWalking"));
}

// With five rows, the second row from the top spans y from 3 to 4, so the ceiling's underside is
// at y = 3, two units above the ground's top at y = 1.
TEST(HeroMotion, JumpingIntoACeilingStopsTheRiseAndGravityBringsTheHeroBack) {
  LevelWorld w(LevelMap({
      "..........",
      "#######...",
      "..........",
      "..H.......",
      "##########",
  }), LevelSettings().InPlay());
  w.Frames(10);  // past the start of the level, where the ground animations are kept
  w.Frame({Action::Jump});
  bool bumped = false;
  // The bump is recognised by an upward speed that becomes exactly 0 in one step. A free arc loses
  // speed in gravity-sized steps and normally passes from positive to negative without hitting
  // exact zero. The loop ends at the first bump or after 20 frames.
  for (int i = 0; i < 20 && !bumped; ++i) {
    float vyBefore = w.hero().playerVelocity.y;
    w.Frame();
    if (vyBefore > 0 && w.hero().playerVelocity.y == 0) {
      bumped = true;
      EXPECT_LE(w.hero().boxCol->bounds().max().y, 3.f + 1e-4);
      EXPECT_TRUE(w.AnimBool("isJumping"));
    }
  }
  // If the ceiling was not reached, the checks inside the loop never ran, so the test has to stop
  // here and not pass on the landing alone.
  ASSERT_TRUE(bumped);
  w.Frames(60);
  EXPECT_NEAR(w.heroPosition().y, 1.f, 1e-5);
  EXPECT_FALSE(w.AnimBool("isJumping"));
}

// Both cases hold the button for a number of frames after the press and then release it: after 5
// frames the hero is still going up, after 32 it is already coming down. The cut must apply to the
// first only.
TEST(HeroMotion, ReleasingJumpCutsARisingJumpOnceAndLeavesAFallAlone) {
  struct Case {
    const char* what;
    int heldFrames;
    bool rising;
  };
  for (const Case& c : {Case{"rising", 5, true}, Case{"falling", 32, false}}) {
    LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
    w.Frame({Action::Jump});
    w.Frames(c.heldFrames);
    float v0 = w.hero().playerVelocity.y;
    // Guards the premise of the case. If the jump tuning changes so that frame 5 no longer rises
    // or frame 32 no longer falls, the test stops here with the case's name.
    ASSERT_EQ(v0 > 0, c.rising) << c.what;
    w.Frame({}, {Action::Jump});
    float factor = c.rising ? w.hero().earlyJumpEndModifier : 1.f;
    // The order within the step matters: the release scales the old speed first and gravity is
    // added afterwards. Scaling after gravity would also shrink that frame's gravity share and
    // miss the expected value. Gravity is a signed value, so it is added.
    EXPECT_NEAR(w.hero().playerVelocity.y, v0 * factor + w.hero().gravity * kFrame, 1e-4) << c.what;
    EXPECT_FALSE(w.hero().JumpButtonPressed) << c.what;
  }
}

TEST(HeroMotion, HoldingJumpAfterLandingDoesNotJumpAgain) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frame({Action::Jump});
  // Ninety frames are long enough for the jump to end and for a second one to begin if the held
  // button could start it.
  w.Frames(90);
  EXPECT_NEAR(w.heroPosition().y, 1.f, 1e-5);
  EXPECT_EQ(w.hero().playerVelocity.y, 0.f);
}

TEST(HeroMotion, EachSwimStrokeNeedsANewPressAndWorksInMidWater) {
  LevelWorld w(
      LevelMap({
          "..............",
          "..............",
          "..............",
          "..H...........",
          "..............",
          "..............",
          "##############",
      }), LevelSettings().Water().InPlay());
  auto& hero = w.hero();
  // The speed expected after the frame of a stroke: the reduced jump speed plus one frame of the
  // weaker water gravity. The speed before the stroke does not appear in it, so a stroke replaces
  // the vertical speed and does not add to it.
  float stroke = hero.jumpSpeed * hero.SwimJumpModifier + hero.gravity * hero.WaterGravityModifier * kFrame;
  EXPECT_TRUE(hero.isInWater);
  w.Frame({Action::Jump});
  EXPECT_NEAR(hero.playerVelocity.y, stroke, 1e-4);
  EXPECT_TRUE(w.AnimBool("isSwimming"));
  float previous = hero.playerVelocity.y;
  // Without a new stroke, gravity makes the vertical speed strictly smaller each frame. Any rise,
  // or even an equal value, would show that the held button had acted again.
  for (int i = 0; i < 20; ++i) {
    w.Frame();
    EXPECT_LT(hero.playerVelocity.y, previous) << "a held button gave a second stroke at frame " << i;
    previous = hero.playerVelocity.y;
  }
  w.Frames(20);
  EXPECT_FALSE(w.AnimBool("isSwimming")) << "the stroke's end calls NotSwimming";
  // The ground's top is at y = 1, so a height above 1.5 proves that the second stroke does not
  // start from the ground.
  ASSERT_GT(w.heroPosition().y, 1.5f) << "still in mid-water";
  // The release and the new press go into separate frames, so the hero sees the button up before
  // it goes down again.
  w.Frame({}, {Action::Jump});
  w.Frame({Action::Jump});
  // By now the hero's speed differs from its speed at rest, yet the result must equal the first
  // stroke's.
  EXPECT_NEAR(hero.playerVelocity.y, stroke, 1e-4);
}

TEST(HeroMotion, PressingLeftAtTheViewsLeftEdgeTurnsButStaysAtTheEdge) {
  LevelWorld w(LevelMap({
      "..........",
      "H.........",
      "##########",
  }), LevelSettings().InPlay());
  // The hero is drawn in column 0, whose centre is x = 0.5. The view's left edge is at 0 and the
  // hero is kept 0.52 away from it, so it has already been moved by 0.02 before any key is
  // pressed.
  EXPECT_NEAR(w.heroPosition().x, 0.52f, 1e-5) << "the first frame clamps the hero into the view";
  w.Frame({Action::Left});
  for (int i = 0; i < 10; ++i) {
    w.Frame();
    EXPECT_NEAR(w.heroPosition().x, 0.52f, 1e-5);
    EXPECT_EQ(w.hero().playerVelocity.x, 0.f);
  }
  // Facing left is shown by mirroring the x scale, which must happen even though the hero cannot
  // move that way.
  EXPECT_EQ(w.hero().transform()->localScale().x, -1.f);
}

TEST(HeroMotion, TheCameraFollowsRightButNeverMovesLeftOrVertically) {
  std::vector<std::string> rows = {std::string(80, '.'), std::string(80, '.'), std::string(80, '.'),
                                   std::string(80, '#')};
  rows[2][3] = 'H';
  LevelWorld w(LevelMap(rows), LevelSettings().InPlay());
  lp::Vector3 start = w.cameraPosition();
  float lastX = start.x;
  w.Frame({Action::Right});
  for (int i = 0; i < 240; ++i) {
    // A jump in the middle of the run gives the camera a reason to move vertically, so the
    // unchanged y is tested against real vertical motion of the hero.
    w.Frame(i == 120 ? std::vector<Action>{Action::Jump} : std::vector<Action>{});
    EXPECT_GE(w.cameraPosition().x, lastX);
    EXPECT_EQ(w.cameraPosition().y, start.y);
    lastX = w.cameraPosition().x;
  }
  EXPECT_GT(lastX, start.x + 5) << "the camera followed";
  // The hero stays at the follow line, 42% across the view.
  EXPECT_NEAR(w.heroPosition().x - (lastX - 10.f), 0.42f * 20.f, 0.05f);
  // Right is released in the same frame in which Left is pressed, so from here on only Left is
  // held.
  w.Frame({Action::Left}, {Action::Right});
  for (int i = 0; i < 240; ++i) {
    w.Frame();
    // Exact equality is intended: the camera must not be touched at all on the way back, not
    // merely return to the same place.
    EXPECT_EQ(w.cameraPosition().x, lastX);
    EXPECT_EQ(w.cameraPosition().y, start.y);
  }
  // The view is 20 wide, so its left edge lies 10 left of the camera, and the hero stops 0.52
  // inside it.
  EXPECT_NEAR(w.heroPosition().x, lastX - 10.f + 0.52f, 1e-4) << "walked back to the left edge";
}

// The map is 40 columns wide and has no wall, so only the edge of the view can stop the hero. The
// hero starts at x = 5.5, left of the follow line at 8.4.
TEST(HeroMotion, AStillCameraHoldsTheHeroInsideTheViewOnTheRight) {
  std::vector<std::string> rows = {std::string(40, '.'), std::string(40, '.'), std::string(40, '#')};
  rows[1][5] = 'H';  // left of the follow line, so the camera has not moved
  LevelWorld w(LevelMap(rows), LevelSettings().InPlay());
  w.level().cameraMovable = false;
  lp::Vector3 start = w.cameraPosition();
  w.Frame({Action::Right});
  w.Frames(240);
  // The margin of the left edge is mirrored on the right: 20 - 0.52 = 19.48.
  EXPECT_NEAR(w.heroPosition().x, 20.f - 0.52f, 1e-4);
  EXPECT_EQ(w.hero().playerVelocity.x, 0.f);
  EXPECT_EQ(w.cameraPosition().x, start.x);
}

}  // namespace

namespace {

TEST(HeroLife, OutsideOfPlayTheHeroKeepsItsPlaceAndVelocityForTheNextPlayingFrame) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(10);
  // Moving right and rising at once gives both velocity components a value that a pause could
  // lose.
  w.Frame({Action::Right, Action::Jump});
  w.Frames(5);
  lp::Vector3 at = w.heroPosition();
  lp::Vector2 velocity = w.hero().playerVelocity;
  w.level().gameState = leapling::LevelManager::GameStates::PausedScreen;
  w.Frames(30);
  // Position and velocity are compared exactly after half a second outside play: no gravity, no
  // input and no movement may be applied in that time.
  EXPECT_EQ(w.heroPosition(), at);
  EXPECT_EQ(w.hero().playerVelocity, velocity);
  w.level().gameState = leapling::LevelManager::GameStates::InGame;
  w.Frame();
  EXPECT_GT(w.heroPosition().x, at.x) << "the held direction survived the pause";
  EXPECT_GT(w.heroPosition().y, at.y) << "the jump goes on";
}

TEST(HeroLife, DyingPutsTheLevelInDyingThenTheHeroHangsJumpsAndFallsThroughTheGround) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(5);
  auto& hero = w.hero();
  hero.Starts_Dying();
  EXPECT_EQ(w.level().gameState, leapling::LevelManager::GameStates::Dying);
  EXPECT_FALSE(w.level().GameSecLeftRunning);
  EXPECT_TRUE(hero.isDying);
  // The stomp box has a layer of its own, so moving only the hero's object to the dying layer
  // would leave the box behind on its old one.
  EXPECT_EQ(hero.gameObject()->layer(), 16);
  EXPECT_EQ(hero.stompBox->layer(), 16);
  lp::Vector3 at = w.heroPosition();
  // The count is cut down to whole frames and then reduced by one, so the check stays inside the
  // hang. A freeze of 0.51 s, for instance, is 30.6 frames, giving 30 - 1 = 29.
  int hangFrames = static_cast<int>(hero.DieFreezeDuration / kFrame) - 1;
  w.Frames(hangFrames);
  EXPECT_EQ(w.heroPosition(), at) << "hangs still first";
  w.Frames(10);
  EXPECT_GT(w.heroPosition().y, at.y) << "then jumps up";
  w.Frames(120);
  // The ground row covers y from 0 to 1, so a height below 0 means the hero has passed right
  // through it.
  EXPECT_LT(w.heroPosition().y, 0.f) << "and falls through the level";
}

TEST(HeroLife, TheReportShowsWhereTheHeroIsAndItsForm) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frame({Action::Right});
  w.Frames(20);
  // The report is built from the current world, so that must be the one this test is stepping.
  // Numbers come back through JSON and are compared as floats.
  nlohmann::json hero = leapling::PlayerReport::Hero(*lp::World::Current());
  EXPECT_FLOAT_EQ(hero["x"].get<float>(), w.heroPosition().x);
  EXPECT_FLOAT_EQ(hero["vx"].get<float>(), w.hero().playerVelocity.x);
  EXPECT_EQ(hero["form"], "Normal");
  EXPECT_EQ(hero["dying"], false);
  nlohmann::json camera = leapling::PlayerReport::Camera(*lp::World::Current());
  EXPECT_FLOAT_EQ(camera["x"].get<float>(), w.cameraPosition().x);
  EXPECT_FLOAT_EQ(camera["y"].get<float>(), w.cameraPosition().y);
}

}  // namespace

namespace {

// Reads the state the animator is really in, not the flags that lead to it. The hero must have an
// animator, as the pointer is not checked.
std::string StateOf(const LevelWorld& w) { return w.hero().anim->CurrentStateName(); }

TEST(HeroAnimation, TheStatesFollowTheMotion) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(10);
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_resting");
  w.Frame({Action::Right});
  w.Frames(5);
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_walking");
  w.Frame({Action::Jump});
  w.Frames(5);
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_jumping");
  // Both keys are released so that, once landed, nothing keeps the hero walking and it can return
  // to the resting state.
  w.Frame({}, {Action::Right, Action::Jump});
  w.Frames(90);
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_resting");
}

TEST(HeroAnimation, InWaterTheHeroFloatsAndAStrokePlaysOnceThenFloatsAgain) {
  LevelWorld w(LevelMap({"..........", "..........", "..H.......", "..........", "..........", "##########"}), LevelSettings().Water().InPlay());
  w.Frame();
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_floating");
  w.Frame({Action::Jump});
  // The stroke is given one further frame before the state name is read, so the animator has had
  // time to act on the flag.
  w.Frame();
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_swimming");
  // Jump stays held throughout, so the return to floating also shows that the stroke animation
  // does not restart by itself.
  w.Frames(40);
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_floating");
}

}  // namespace

namespace {

using States = leapling::PlayerController::PlayerStates;

// Enough whole frames for a countdown of `seconds` to run out.
int FramesToRunOut(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)) + 1; }

TEST(HeroForms, GrowingTakesTheBigShapeAtOnceAndStopsTheClockUntilTheChangeEnds) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(5);
  // The clock is switched on by hand so that both the stop at the start of the change and the
  // restart at its end can be seen.
  w.level().GameSecLeftRunning = true;
  auto& hero = w.hero();
  hero.UpgradeToSuper();
  EXPECT_EQ(hero.playerState, States::Normal2Super);
  EXPECT_FALSE(w.level().GameSecLeftRunning);
  EXPECT_FLOAT_EQ(hero.boxCol->size().y, hero.superSizeY);
  lp::Vector3 at = w.heroPosition();
  w.Frame({Action::Right});
  EXPECT_EQ(w.heroPosition(), at) << "no motion while the form changes";
  // The helper rounds up and adds one frame. A countdown of 0.51 s is 30.6 frames, rounded to 31,
  // so 32 frames are run.
  w.Frames(FramesToRunOut(hero.TransitDuration));
  EXPECT_EQ(hero.playerState, States::Super);
  EXPECT_FALSE(hero.isTransitionFrozen);
  EXPECT_TRUE(w.level().GameSecLeftRunning);
}

TEST(HeroForms, AHurtBigHeroShrinksAtOnceAndBlinksOnlyAfterTheChange) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(5);
  auto& hero = w.hero();
  // Setting the state directly skips the growing change, so the hit can be tested from the big
  // form at once.
  hero.playerState = States::Super;
  hero.GotHit();
  EXPECT_EQ(hero.playerState, States::Super2Normal);
  EXPECT_FLOAT_EQ(hero.boxCol->size().y, hero.smallSizeY);
  EXPECT_EQ(hero.gameObject()->layer(), 9) << "blinking layer";
  hero.GotHit();
  EXPECT_EQ(hero.playerState, States::Super2Normal) << "a hurt during the change does nothing";
  w.Frames(FramesToRunOut(hero.TransitDuration));
  EXPECT_EQ(hero.playerState, States::Normal);
  // The invincible time must start counting only when the change is over. Running out the change
  // overshoots by less than two frames, hence the tolerance; a countdown begun at the hit would be
  // short by the whole change.
  EXPECT_NEAR(hero.HurtInvincibleTimeLeft, hero.HurtInvincibleDuration, 2 * kFrame);
  w.Frames(FramesToRunOut(hero.HurtInvincibleDuration));
  EXPECT_EQ(hero.gameObject()->layer(), 8);
  EXPECT_FALSE(w.AnimBool("isBlinking"));
}

}  // namespace

namespace {

// Follows the animator through both changes of form. Right is pressed between them and never
// released, so the shrunken hero ends in the walking state and not the resting one.
TEST(HeroAnimation, GrowingFlickersThenTheBigFormWalksWithItsOwnStates) {
  LevelWorld w(LevelMap(kFlat), LevelSettings().InPlay());
  w.Frames(5);
  w.hero().UpgradeToSuper();
  w.Frame();
  EXPECT_EQ(StateOf(w), "player_defaultskin_growing");
  w.Frames(FramesToRunOut(w.hero().TransitDuration));
  EXPECT_EQ(StateOf(w), "player_defaultskin_super_resting");
  w.Frame({Action::Right});
  w.Frames(3);
  EXPECT_EQ(StateOf(w), "player_defaultskin_super_walking");
  w.hero().GotHit();
  w.Frame();
  EXPECT_EQ(StateOf(w), "player_defaultskin_shrinking");
  w.Frames(FramesToRunOut(w.hero().TransitDuration));
  EXPECT_EQ(StateOf(w), "player_defaultskin_normal_walking");
}

}  // namespace
