/*
 * Plays small levels frame by frame to check the shell enemy's path from waiting through walking,
 * shelled, backing and swapping to dying. The fixture wakes the enemy and offers shortcuts that
 * stomp or kick it by calling its methods directly, so that a test can start from a lying or a
 * sliding shell; other tests let the hero's body make the contact during simulated frames. Scores,
 * sounds, animator flags and physics values are then read from the same world. A stomp or a kick
 * starts an invincible time, which the helpers let run out before they kick.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyLevel.h"
#include "game/enemies/MonsterDeath.h"
#include "game/enemies/Snail.h"
#include "game/enemies/SnailShell.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;
using Shell = Snail::SnailStates;

// The hero at the left, a wall at column 10, a row of three dinosaurs standing still
// (in view, so already in play; or none) and the shell enemy beyond the view's right edge.
LevelMap ShellMap(nlohmann::json snailProperties = nlohmann::json::array(), bool dinosaurs = true) {
  // One character is one unit wide and an enemy stands at the middle of its cell: S in column 22
  // starts at x 22.5. The wall in column 10 ends at x 11, and the dinosaurs at about 16.5 to 18.5
  // lie between the two, in the path of a shell kicked to the left.
  LevelMap map = LevelMap::Bottom({
      "..........#.............................",
      dinosaurs ? "..H.......#.....DDD...S................." : "..H.......#...........S.................",
      "########################################",
  });
  if (dinosaurs) map.Place('D', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)});
  map.Place('S', "Snail", snailProperties, "Snail");
  return map;
}

// Hands each test an enemy that is already walking. The waiting state before that needs a test
// that builds its own world.
class SnailTest : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture without arguments, while derived fixtures
  // pass enemy properties through to the map.
  explicit SnailTest(nlohmann::json snailProperties = nlohmann::json::array())
      : level(ShellMap(std::move(snailProperties)), LevelSettings().InPlay()),
        snail(EnemyNamed<Snail>(level, "Snail")) {
    ReachWithActivationArea(level, snail);
    // On, so that the enemy is well in view.
    lp::Camera::MainIn(level.world())->transform()->Translate({3, 0, 0});
  }

  lp::Vector3 Feet() const { return snail.body()->transform()->position(); }
  float Vx() const { return snail.rb2D->velocity().x; }
  int Score() const { return level.level().scoreObtainedInLevel; }
  lp::Collider2D* HeroBody() const { return level.hero().boxCol; }
  // The hero out of the way, standing at the view's left edge.
  void HeroAway() { level.PutHero({level.cameraPosition().x - 9, 1, 0}, {0, 0}); }
  // Withdrawn where it walks, the hero out of the way, and its invincible time over.
  void StompedAndLeft() {
    // Called directly, so the stomp does not depend on how the hero falls. The wait of at most 120
    // frames also uses up part of the time the shell lies still.
    snail.PlayerStompsWalkorswap(HeroBody());
    HeroAway();
    level.FramesUntil([&] { return snail.invincibleTimeLeft <= 0; }, 120);
  }
  // Kicked by a hero who stands for a moment on `side` (+1 right of it, -1 left).
  void KickedFrom(float side) {
    // Stomps first whatever the state, so a second call stops a shell that is still sliding and
    // kicks it anew.
    StompedAndLeft();
    level.PutHero({Feet().x + side * 0.5f, Feet().y, 0}, {0, 0});
    // The shell leaves on the side away from the hero: side 1 sends it left, side -1 right. No
    // frame runs after the kick, so the caller sees the shell at the very start of its slide.
    snail.TurnSwap(HeroBody());
    HeroAway();
  }

  // Must stay declared before `snail`: members are initialised in this order, and the reference is
  // looked up in this world.
  LevelWorld level;
  Snail& snail;
};

// Uses its own world because the fixture would have woken the enemy already. The map has no
// dinosaurs, which leaves the way from x 22.5 to the wall free.
TEST(SnailWalkTest, ReachedByTheActivationAreaItWalksLeftAndTurnsAtAWall) {
  LevelWorld level(ShellMap(nlohmann::json::array(), false), LevelSettings().InPlay());
  Snail& snail = EnemyNamed<Snail>(level, "Snail");
  EXPECT_TRUE(snail.Is(Shell::none)) << "before the activation area reaches it";
  level.Frames(30);
  EXPECT_FLOAT_EQ(snail.body()->transform()->position().x, 22.5f) << "it waits";
  ReachWithActivationArea(level, snail);
  auto Feet = [&] { return snail.body()->transform()->position(); };
  auto Vx = [&] { return snail.rb2D->velocity().x; };
  EXPECT_TRUE(snail.Is(Shell::walking));
  level.Frame();
  EXPECT_FLOAT_EQ(Vx(), -snail.MoveSpeed);
  // It walks until the side test meets the wall's face at x 11, and back.
  ASSERT_GT(level.FramesUntil([&] { return !snail.Leftward; }, 900), 0);
  // The wall's face is at x 11, so the enemy's middle has to stay more than 0.4 away from it.
  EXPECT_GT(Feet().x, 11.4f) << "turned before reaching the wall";
  EXPECT_FLOAT_EQ(snail.body()->transform()->localScale().x, -1) << "faces right";
  // Leaves the turn two frames to reach the body's velocity.
  level.Frames(2);
  EXPECT_FLOAT_EQ(Vx(), snail.MoveSpeed);
}

// Here S stands in column 12, in view from the first frame. It counts as appeared but stays in
// state none, where a hit neither kills nor pays and the hero can stand in it unharmed.
TEST(SnailWaitingTest, AShellEnemyInViewAtTheStartNeverGetsAStateAndCanNeitherHarmNorBeKilled) {
  LevelMap map = LevelMap::OnFloor("..H.........S...........................");
  map.Place('S', "Snail", nlohmann::json::array(), "Snail");
  LevelWorld level(map, LevelSettings().InPlay());
  Snail& snail = EnemyNamed<Snail>(level, "Snail");
  EXPECT_TRUE(snail.appeared) << "marked as appeared by the start of play";
  EXPECT_TRUE(snail.Is(Shell::none));
  snail.GotHit();
  EXPECT_FALSE(snail.isDying);
  EXPECT_EQ(level.level().scoreObtainedInLevel, 0);
  level.PutHero(snail.body()->transform()->position(), {0, 0});
  level.Frames(5);
  EXPECT_EQ(level.state(), State::InGame) << "the hero is not hurt";
}

// Follows one full cycle with shortened times: 1 s in the shell is about 60 frames and 0.5 s of
// backing about 30. The durations are set before the stomp so that they hold for this cycle.
TEST_F(SnailTest, AStompWithdrawsItIntoAStillHeavyShellThatBacksOutAndWalksOnAfterItsTimes) {
  snail.ShellDuration = 1;
  snail.BackingDuration = 0.5f;
  lp::Vector3 at = Feet();
  level.PutHero({at.x, at.y + 1.1f, 0}, {0, -6});
  ASSERT_GT(level.FramesUntil([&] { return snail.Is(Shell::shelled); }, 30), 0);
  // By the end of the frame of the stomp, one frame of gravity has already been added to the
  // bounce.
  EXPECT_NEAR(level.hero().playerVelocity.y, snail.PlayerBounceForce + level.hero().gravity * LevelWorld::kFrame, 1e-3);
  HeroAway();
  EXPECT_TRUE(snail.anim->GetBool("isShelled"));
  EXPECT_FLOAT_EQ(snail.rb2D->mass(), SnailShell::kShellMass);
  EXPECT_EQ(Score(), 100);
  EXPECT_EQ(level.SoundsPlayed("enemyKilled"), 1);
  EXPECT_FALSE(snail.isDying);
  level.Frame();
  // Taken a frame after the stomp, as the resting place that must hold through both the shelled
  // and the backing time.
  float x = Feet().x;

  int lying = level.FramesUntil([&] { return snail.Is(Shell::backing); });
  EXPECT_NEAR(lying, 60, 2);
  EXPECT_FLOAT_EQ(Feet().x, x) << "a shell lies still";
  EXPECT_TRUE(snail.anim->GetBool("isBacking"));
  int backing = level.FramesUntil([&] { return snail.Is(Shell::walking); });
  EXPECT_NEAR(backing, 30, 2);
  EXPECT_FLOAT_EQ(Feet().x, x);
  EXPECT_FALSE(snail.anim->GetBool("isBacking"));
  EXPECT_FALSE(snail.anim->GetBool("isShelled"));
  EXPECT_FLOAT_EQ(Vx(), -snail.MoveSpeed);
  EXPECT_FLOAT_EQ(snail.rb2D->mass(), SnailShell::kShellMass) << "it stays heavy";
}

// The kick comes from real contact here, not from KickedFrom. All three cases share one enemy, so
// the stomp at the top of the loop also stops the slide left over from the case before.
TEST_F(SnailTest, AKickSendsTheShellAwayFromTheHerosSideAtTheSlideSpeed) {
  struct Case {
    const char* what;
    float heroDx;
    bool leftward;
  };
  for (const Case& c : {Case{"from its right", 0.5f, true}, Case{"from its left", -0.5f, false},
                        Case{"level with it", 0, false}}) {
    SnailTest::StompedAndLeft();
    level.PutHero({Feet().x + c.heroDx, Feet().y, 0}, {0, 0});
    ASSERT_GT(level.FramesUntil([&] { return snail.Is(Shell::swapping); }, 10), 0) << c.what;
    HeroAway();
    EXPECT_EQ(snail.Leftward, c.leftward) << c.what;
    EXPECT_FLOAT_EQ(snail.body()->transform()->localScale().x, c.leftward ? 1 : -1) << c.what;
    level.Frame();
    EXPECT_FLOAT_EQ(Vx(), (c.leftward ? -1 : 1) * snail.MoveSpeed * snail.swapModifier) << c.what;
    EXPECT_TRUE(snail.anim->GetBool("isShelled")) << c.what << ": still in its shell";
  }
}

// The second KickedFrom stomps and kicks again in full, yet the total stays at one stomp plus one
// kick and no third floating text is active.
TEST_F(SnailTest, OnlyTheFirstStompAndTheFirstKickPay) {
  const int stomp = snail.ScoreValueStomp, kick = snail.ScoreValueSwap;
  KickedFrom(1);
  EXPECT_EQ(Score(), stomp + kick);
  KickedFrom(1);
  EXPECT_EQ(Score(), stomp + kick);
  const auto& texts = level.level().scoreEarnedCanvases;
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](lp::GameObject* t) { return t->activeSelf(); }), 2)
      << "no floating text for nothing";
}

// The shell slides left, so it meets the rightmost dinosaur first and the leftmost last.
TEST_F(SnailTest, AShellKickedIntoARowOfEnemiesKnocksEachOffAndSlidesOn) {
  KickedFrom(1);
  // Read after the kick, so that the difference holds the three knocked-off dinosaurs and not the
  // stomp and kick scores.
  int before = Score();
  std::vector<Monster*> dinos;
  for (Monster* m : level.world().FindObjectsOfType<Monster>())
    if (m != &snail) dinos.push_back(m);
  ASSERT_EQ(dinos.size(), 3u);
  ASSERT_GT(level.FramesUntil([&] { return std::all_of(dinos.begin(), dinos.end(), [](Monster* m) { return m->isDying; }); }, 120), 0);
  for (Monster* m : dinos) EXPECT_TRUE(m->anim->GetBool("isKilled")) << "knocked off, not flattened";
  EXPECT_EQ(Score(), before + 3 * dinos[0]->KillScoreValue);
  EXPECT_TRUE(snail.Is(Shell::swapping));
  EXPECT_TRUE(snail.Leftward) << "enemies do not turn a sliding shell";
  EXPECT_NEAR(Vx(), -snail.MoveSpeed * snail.swapModifier, 0.01f);
  // Relies on the search returning the dinosaurs from left to right, so that front() is the one
  // hit last.
  EXPECT_EQ(snail.monster, dinos.front()) << "the last one it knocked off (the leftmost)";
}

// The shell has to get through the row of dinosaurs before it reaches the wall, hence the long
// limit of 240 frames.
TEST_F(SnailTest, ASlidingShellTurnsAtAWallAndHurtsTheHeroItRunsInto) {
  KickedFrom(1);
  ASSERT_GT(level.FramesUntil([&] { return !snail.Leftward; }, 240), 0) << "turned at the wall";
  EXPECT_GT(Feet().x, 11.3f);
  // Back towards the hero, standing in its way.
  level.PutHero({Feet().x + 4, 1, 0}, {0, 0});
  EXPECT_GT(level.FramesUntil([&] { return level.state() == State::Dying; }, 120), 0);
}

TEST_F(SnailTest, AShellKickedAgainstTheWallItLiesAtTurnsRound) {
  // Lying against the wall's face, kicked from the right.
  snail.body()->transform()->SetPosition({11.405f, 1, 0});
  KickedFrom(1);
  level.Frames(30);
  EXPECT_FALSE(snail.Leftward);
  EXPECT_GT(Feet().x, 12.f);
}

// The kick sends the shell right, and the view is moved on the same way.
TEST_F(SnailTest, AStompStopsASlidingShell) {
  KickedFrom(-1);
  lp::Camera::MainIn(level.world())->transform()->Translate({6, 0, 0});
  // The kick has started a new invincible time, and the stomp is tried only once that is over.
  ASSERT_GT(level.FramesUntil([&] { return snail.invincibleTimeLeft <= 0; }), 0);
  int before = Score();
  lp::Vector3 at = Feet();
  // Starts 0.6 ahead of the shell, because it slides on to the right while the hero falls onto it.
  level.PutHero({at.x + 0.6f, at.y + 1.1f, 0}, {0, -6});
  ASSERT_GT(level.FramesUntil([&] { return snail.Is(Shell::shelled); }, 30), 0);
  HeroAway();
  level.Frames(2);
  EXPECT_FLOAT_EQ(Vx(), 0);
  EXPECT_EQ(Score(), before) << "the second stomp pays nothing";
}

// The hero standing in the shell (he passes through enemies) when it is stomped.
class SnailUnderfootTest : public SnailTest {
 protected:
  // Stomps during construction, before a test body runs. Other durations therefore have to come in
  // as map properties.
  explicit SnailUnderfootTest(nlohmann::json properties = nlohmann::json::array()) : SnailTest(std::move(properties)) {
    level.hero().HurtInvincibleTimeLeft = 30;  // blinking, so that standing in it does not hurt
    level.PutHero({Feet().x - 0.3f, Feet().y, 0}, {0, 0});
    level.Frames(2);
    snail.PlayerStompsWalkorswap(HeroBody());
    // Takes back the bounce that the stomp gave him, which would lift him out of the shell.
    level.hero().playerVelocity.y = 0;  // he stays where he stands
  }
};

TEST_F(SnailUnderfootTest, TheHeroStandingInAStompedShellKicksItAwayOnceItsInvincibleTimeIsOver) {
  int frames = level.FramesUntil([&] { return snail.Is(Shell::swapping); }, 120);
  // The hero touches the shell all along, so the kick comes in the first frames after the
  // invincible time, at 60 frames to the second.
  EXPECT_NEAR(frames, snail.invincibleDuration * 60, 2);
  EXPECT_FALSE(snail.Leftward) << "away from the hero, who stands on its left";
}

// An invincible time of 10 s is 600 frames, far past the 120 the test waits, while the shell time
// of 0.5 s ends after 30. A kick within the limit can thus only come from the backing out.
class SnailComingOutUnderfootTest : public SnailUnderfootTest {
 protected:
  SnailComingOutUnderfootTest()
      : SnailUnderfootTest({LevelMap::Prop("invincibleDuration", "float", 10),
                            LevelMap::Prop("ShellDuration", "float", 0.5)}) {}
};

TEST_F(SnailComingOutUnderfootTest, AShellComingOutUnderTheHeroIsKickedAtOnceThoughItsInvincibleTimeRuns) {
  int frames = level.FramesUntil([&] { return snail.Is(Shell::swapping); }, 120);
  EXPECT_NEAR(frames, 30, 2) << "as soon as it starts backing out";
  EXPECT_GT(snail.invincibleTimeLeft, 0);
  EXPECT_FALSE(snail.anim->GetBool("isBacking"));
}

// Hits a sliding shell. Both the enemy's object and its body must change layer, and the score is
// read after the kick so that only the shot counts.
TEST_F(SnailTest, AHitKnocksItOffOnceInAnyStateAndPaysItsShotScore) {
  KickedFrom(1);
  int before = Score();
  snail.GotHit();
  EXPECT_TRUE(snail.Is(Shell::dying));
  EXPECT_TRUE(snail.isDying);
  EXPECT_TRUE(snail.anim->GetBool("isDying"));
  EXPECT_FALSE(snail.canHarmPlayer);
  EXPECT_EQ(Score(), before + snail.ScoreValueShot);
  EXPECT_EQ(snail.gameObject()->layer(), Monster::kOutOfPlayLayer);
  EXPECT_EQ(snail.body()->layer(), Monster::kOutOfPlayLayer);
  EXPECT_FLOAT_EQ(snail.rb2D->gravityScale(), MonsterDeath::kThrowDownGravityScale);
  EXPECT_GT(snail.rb2D->velocity().y, 0) << "thrown up";
  snail.GotHit();
  EXPECT_EQ(Score(), before + snail.ScoreValueShot) << "a dying one pays nothing more";
}

TEST(SnailInvincibleHeroTest, TheStarInvincibleHeroKillsAWalkingShellEnemyUnlessHeIsStillBlinking) {
  // Each case needs a fresh world, since the first one kills the enemy. Blinking set to 5 outlasts
  // the ten frames played.
  for (bool blinking : {false, true}) {
    LevelWorld level(ShellMap(), LevelSettings().InPlay());
    Snail& snail = EnemyNamed<Snail>(level, "Snail");
    ReachWithActivationArea(level, snail);
    level.hero().SetInvincible();
    if (blinking) level.hero().HurtInvincibleTimeLeft = 5;
    lp::Vector3 at = snail.body()->transform()->position();
    // Stands just left of the enemy, which walks left into him.
    level.PutHero({at.x - 0.7f, at.y, 0}, {0, 0});
    level.Frames(10);
    EXPECT_EQ(snail.isDying, !blinking) << (blinking ? "blinking" : "not blinking");
    EXPECT_EQ(level.state(), State::InGame);
  }
}

TEST_F(SnailTest, TheSweepingShredderRemovesOnlyASlidingShellAndTheLeftShredderAnyState) {
  lp::Transform* camera = lp::Camera::MainIn(level.world())->transform();
  auto sweepOver = [&](float x) {
    // The shredder hangs on the camera, so moving the camera by the gap between them brings the
    // shredder exactly to x.
    float dx = x - level.Object("Main Camera/SweepingShredder").transform()->position().x;
    camera->Translate({dx, 0, 0});
    level.Frames(3);
  };
  sweepOver(Feet().x);
  EXPECT_TRUE(level.IsActive("Snail")) << "walking";
  // Takes the shredder 5 units away again, so that the shell begins its slide clear of it.
  sweepOver(Feet().x + 5);
  KickedFrom(-1);
  level.Frames(5);
  sweepOver(Feet().x);
  EXPECT_FALSE(level.IsActive("Snail")) << "sliding";
}

// Complements the sweeping shredder's test: the same kind of camera move, but with a shell that is
// not sliding.
TEST_F(SnailTest, TheLeftShredderRemovesAShellLyingStill) {
  StompedAndLeft();
  float dx = Feet().x - level.Object("Main Camera/LeftShredder").transform()->position().x;
  lp::Camera::MainIn(level.world())->transform()->Translate({dx, 0, 0});
  level.Frames(3);
  EXPECT_FALSE(level.IsActive("Snail"));
}

TEST_F(SnailTest, APauseHoldsASlidingShellAndItsTimesWhichGoOnAfterwards) {
  KickedFrom(-1);
  level.Frames(3);
  lp::Vector2 sliding = snail.rb2D->velocity();
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  float x = Feet().x;
  float invincible = snail.invincibleTimeLeft;
  // A countdown already at zero would make the comparison after the pause pass without proving
  // anything.
  ASSERT_GT(invincible, 0);
  level.Frames(60);
  EXPECT_FLOAT_EQ(Feet().x, x) << "frozen in its slide";
  EXPECT_FLOAT_EQ(snail.invincibleTimeLeft, invincible) << "its countdown waits";
  // Waits until the pause is complete before pressing the key that resumes play.
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_NEAR(snail.rb2D->velocity().x, sliding.x, 1e-3);
  level.Frames(5);
  EXPECT_GT(Feet().x, x + 0.5f) << "it slides on";
}

// The level state stays InGame during the growth, so this hold is a different one from the pause.
TEST_F(SnailTest, TheHerosFormChangeHoldsAShellLyingStillAndItsTime) {
  StompedAndLeft();
  level.Frames(10);
  level.hero().UpgradeToSuper();
  ASSERT_TRUE(level.hero().isTransitionFrozen);
  ASSERT_EQ(level.state(), State::InGame) << "the level plays on while the hero grows";
  // One frame lets the freeze reach the enemy before its time is noted; the 30 frames after it
  // must not change the value.
  level.Frame();
  float left = snail.ShellTimeLeft;
  level.Frames(30);
  EXPECT_TRUE(snail.frozen);
  EXPECT_FLOAT_EQ(snail.ShellTimeLeft, left);
}

}  // namespace
}  // namespace leapling::testing
