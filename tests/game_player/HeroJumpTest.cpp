// When a press jumps: the ground check under the whole body, the grace after leaving the
// ground and the buffer before landing. With both settings 0 a press jumps only on the
// ground, as the exact rule says.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"

namespace leapling::testing {
namespace {

using lp::Action;
constexpr float kFrame = LevelWorld::kFrame;

// A ledge from x 0 to 4 with its top at y 4, the ground's top at y 1 below it.
const std::vector<std::string> kLedge = {
    "..........", "..........", "...H......", "####......", "####......", "####......", "##########",
};

// The velocity a jump gives in the frame of the press (the jump, then gravity).
float JumpVelocity(const PlayerController& hero) { return hero.jumpSpeed + hero.gravity * kFrame; }

TEST(HeroJumpTest, AHeroStandingOnALedgesEdgeJumpsThoughTheCentreOfHisFeetIsPastIt) {
  struct Case {
    float x;  // the centre of the feet; the body is 0.62 wide and the edge is at x 4
    bool stands;
  };
  for (const Case c : {Case{3.9f, true}, Case{4.2f, true}, Case{4.3f, true}, Case{4.35f, false}}) {
    SCOPED_TRACE(c.x);
    LevelWorld w(LevelMap(kLedge), LevelSettings().InPlay());
    w.hero().CoyoteDuration = w.hero().JumpBufferDuration = 0;
    w.hero().transform()->SetPosition({c.x, 4.f, 0});
    w.Frames(40);
    ASSERT_EQ(w.heroPosition().y > 3.5f, c.stands) << "resting on the ledge, as drawn, or fallen below";
    if (!c.stands) continue;
    w.Frame({Action::Jump});
    EXPECT_NEAR(w.hero().playerVelocity.y, JumpVelocity(w.hero()), 1e-4);
  }
}

// Walks right off the ledge and presses jump `late` frames after the first frame in the
// air; gives the vertical velocity after the press less that of a jump.
float JumpMissedBy(float coyote, int late) {
  LevelWorld w(LevelMap(kLedge), LevelSettings().InPlay());
  w.hero().CoyoteDuration = coyote;
  w.hero().JumpBufferDuration = 0;
  w.Frame({Action::Right});
  EXPECT_GT(w.FramesUntil([&] { return !w.hero().grounded(); }), 0);
  w.Frame({}, {Action::Right});
  w.Frames(late - 1);
  w.Frame({Action::Jump});
  return w.hero().playerVelocity.y - JumpVelocity(w.hero());
}

TEST(HeroJumpTest, AJumpMayStartAShortGraceAfterTheFeetLeftTheGround) {
  struct Case {
    const char* what;
    float coyote;
    int late;
    bool jumps;
  };
  const Case cases[] = {{"within the grace", 0.1f, 3, true},
                        {"after the grace", 0.1f, 8, false},
                        {"without a grace", 0, 1, false}};
  for (const Case& c : cases) {
    float missedBy = JumpMissedBy(c.coyote, c.late);
    if (c.jumps) EXPECT_NEAR(missedBy, 0, 1e-4) << c.what;
    else EXPECT_LT(missedBy, -15) << c.what << ": falling on";
  }
}

// A hero dropped from the top of a flat level.
LevelMap Drop() {
  LevelMap map({"...H......", "..........", "..........", "..........", "..........", "##########"});
  return map;
}

int FramesUntilLanding(LevelWorld& w) { return w.FramesUntil([&] { return w.hero().grounded(); }); }

TEST(HeroJumpTest, APressShortlyBeforeLandingJumpsOnLanding) {
  const int landing = [] {
    LevelWorld timing(Drop(), LevelSettings().InPlay());
    return FramesUntilLanding(timing);
  }();
  ASSERT_GT(landing, 20);
  struct Case {
    const char* what;
    float buffer;
    int early;       // frames before the landing frame
    int releasedAt;  // frames before the landing frame; 0: held
    bool jumps;
  };
  const Case cases[] = {{"a held press within the buffer", 0.1f, 3, 0, true},
                        {"a tap within the buffer", 0.1f, 3, 1, true},
                        {"a press before the buffer", 0.1f, 9, 0, false},
                        {"without a buffer", 0, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelWorld w(Drop(), LevelSettings().InPlay());
    w.hero().JumpBufferDuration = c.buffer;
    w.hero().CoyoteDuration = 0;
    w.Frames(landing - c.early - 1);
    w.Frame({Action::Jump});
    for (int i = c.early - 1; i > 0; --i) w.Frame({}, i == c.releasedAt ? std::vector{Action::Jump} : std::vector<Action>{});
    w.Frame();
    ASSERT_TRUE(w.hero().grounded() || w.hero().playerVelocity.y > 0) << "the landing frame";
    const PlayerController& hero = w.hero();
    float cut = c.releasedAt ? hero.earlyJumpEndModifier : 1.f;
    if (c.jumps) EXPECT_NEAR(hero.playerVelocity.y, hero.jumpSpeed * cut + hero.gravity * kFrame, 1e-4);
    else EXPECT_LE(hero.playerVelocity.y, 0);
  }
}

}  // namespace
}  // namespace leapling::testing
