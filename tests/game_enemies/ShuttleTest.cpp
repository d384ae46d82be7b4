// The enemies that shuttle between two markers: the patrol, the turns of the birds, the
// spider's climb, drop and thread, their stomp and their freezes.
#include <gtest/gtest.h>

#include <string>

#include "EnemyLevel.h"
#include "game/enemies/LoopingMonster.h"
#include "game/enemies/MarkerPatrol.h"
#include "game/enemies/MonsterDeath.h"
#include "game/enemies/Spider.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// The stomp and freeze tests run over this whole list. The flight test names its kinds itself and
// leaves out the Spider, which replaces its MoveSpeed with its own climb and drop speeds.
const char* const kShuttlers[] = {"LoopingMonster", "Seahorse", "Wasp", "Birdy", "BombBird", "Spider"};

// One shuttling enemy standing on the floor at x 10.5 (its enemy object at y 1.5), in
// view, between markers at `p1` and `p2`; the hero far to the left.
LevelMap OneShuttle(const std::string& kind, lp::Vector2 p1, lp::Vector2 p2,
                    nlohmann::json extra = nlohmann::json::array()) {
  LevelMap map = LevelMap::OnFloor("..H.......E.............................");
  // `p1` becomes Position1, the marker that is headed for first, and `p2` becomes Position2.
  PlaceShuttle(map, 'E', kind, "It", p1, p2, std::move(extra));
  return map;
}

LoopingMonster& Shuttle(const LevelWorld& level) { return EnemyNamed<LoopingMonster>(level, "It"); }
// Reads the enemy object itself and not its body: while shuttling the object moves and the body
// stays where it was placed. The falls after a knock-off are therefore read from `body()` instead.
lp::Vector3 At(const Monster& m) { return m.transform()->position(); }

void Pause(LevelWorld& level) {
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  // Waits for the pause to complete and not just for the paused state, since positions and saved
  // velocities are compared from here on.
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
}

void Resume(LevelWorld& level) {
  level.Frame({lp::Key::Escape});
  // Runs through whatever comes between the key press and play, so the caller's next frame is a
  // frame of play.
  ASSERT_GT(level.PlayUntilInGame(), 0);
}

TEST(ShuttleTest, EachShuttlingKindGoesToPosition1FirstThenToAndFroAtItsSpeedLandingOnTheMarkers) {
  for (const char* kind : {"LoopingMonster", "Seahorse", "Wasp", "Birdy", "BombBird"}) {
    SCOPED_TRACE(kind);
    // 3 units left of it and 2.3 to its right at its own height: steps that do not divide
    // the way still end on the markers.
    LevelWorld level(OneShuttle(kind, {7.5f, 1.5f}, {12.8f, 1.5f},
                                nlohmann::json::array({LevelMap::Prop("MoveSpeed", "float", 1.7)})),
                     LevelSettings().InPlay());
    // One level for each kind, so a kind cannot start from where the one before it stopped.
    LoopingMonster& m = Shuttle(level);
    ASSERT_EQ(m.targetPosition, m.Position1);
    level.Frame();
    // One frame at 1.7 moves it by about 0.028, from 10.5 to about 10.472.
    EXPECT_NEAR(At(m).x, 10.5f - 1.7f * LevelWorld::kFrame, 1e-4) << "towards Position1 at MoveSpeed";
    EXPECT_TRUE(m.rb2D->isKinematic());
    EXPECT_FLOAT_EQ(m.body()->transform()->position().x, 10.5f) << "the body stays";
    int there = level.FramesUntil([&] { return m.targetPosition == m.Position2; });
    // 3 units at 1.7 a second take about 105.9 frames. As this is not a whole number, the last
    // step has to be cut short to end on the marker.
    EXPECT_NEAR(there, 3 / 1.7f * 60, 2);
    // Compared exactly, as a position slightly past the marker would add up to a drift over many
    // trips.
    EXPECT_EQ(At(m), m.Position1->transform()->position()) << "exactly on the marker";
    int back = level.FramesUntil([&] { return m.targetPosition == m.Position1; });
    // The way back spans both sides, 3 + 2.3 = 5.3 units, or about 187 frames.
    EXPECT_NEAR(back, 5.3f / 1.7f * 60, 2);
    EXPECT_EQ(At(m), m.Position2->transform()->position());
    EXPECT_EQ(m.gameObject()->layer(), Monster::kFlyingLayer);
  }
}

TEST(ShuttleTest, OneStandingOnPosition1HeadsForPosition2InItsFirstFrameInPlayBeforeItHasAppeared) {
  LevelMap map = LevelMap::OnFloor("..H..........................E..........");
  PlaceShuttle(map, 'E', "Seahorse", "It", {29.5f, 1.5f}, {33, 1.5f});
  // Built without InPlay, so that the first frame of play can be run and looked at by itself.
  LevelWorld level(map);
  LoopingMonster& m = Shuttle(level);
  ASSERT_GT(level.PlayUntilInGame(), 0);
  level.Frame();
  EXPECT_FALSE(m.appeared) << "beyond the activation area";
  // Arrival is checked even while the enemy waits for the activation area, so the target changes
  // although it has not moved.
  EXPECT_EQ(m.targetPosition, m.Position2);
  EXPECT_EQ(At(m).x, 29.5f) << "it waits";
}

TEST(ShuttleTest, TheBirdsFaceTheirWayFromEachMarkerTheBombBirdKeepingItsDepthScale) {
  struct Case {
    const char* kind;
    float depth;
  };
  // The second value is the z scale expected after the first turn: 0 for the Birdy and 1 for the
  // BombBird. x and y behave the same for both.
  for (const Case& c : {Case{"Birdy", 0}, Case{"BombBird", 1}}) {
    SCOPED_TRACE(c.kind);
    LevelWorld level(OneShuttle(c.kind, {9.5f, 1.5f}, {11.5f, 1.5f}), LevelSettings().InPlay());
    LoopingMonster& m = Shuttle(level);
    // Only x is checked here, because the z scale from the case is expected from the first marker
    // on.
    EXPECT_FLOAT_EQ(m.transform()->localScale().x, 1) << "facing left, towards Position1";
    ASSERT_GT(level.FramesUntil([&] { return m.targetPosition == m.Position2; }), 0);
    EXPECT_EQ(m.transform()->localScale(), (lp::Vector3{-1, 1, c.depth})) << "mirrored to fly right";
    EXPECT_FLOAT_EQ(m.body()->transform()->localScale().x, 1) << "the body is not mirrored";
    ASSERT_GT(level.FramesUntil([&] { return m.targetPosition == m.Position1; }), 0);
    EXPECT_EQ(m.transform()->localScale(), (lp::Vector3{1, 1, c.depth}));
  }
}

TEST(SpiderTest, TheSpiderClimbsSlowlyToItsTopAndDropsFastToItsBottomOnAThreadOfItsHeight) {
  // Position1 is the top at y 6 and Position2 the bottom at 1.5, where the spider starts, so it
  // begins with a climb of 4.5 units.
  LevelWorld level(OneShuttle("Spider", {10.5f, 6}, {10.5f, 1.5f}), LevelSettings().InPlay());
  auto& spider = EnemyNamed<Spider>(level, "It");
  lp::Transform& thread = *spider.rope->transform();
  EXPECT_FLOAT_EQ(spider.MoveSpeed, Spider::kClimbSpeed) << "its own speed is replaced";
  level.Frame();
  EXPECT_NEAR(At(spider).y, 1.5f + 2 * LevelWorld::kFrame, 1e-4);
  int climb = level.FramesUntil([&] { return spider.targetPosition == spider.Position2; });
  // 4.5 units at a climb speed of 2 take 135 frames.
  EXPECT_NEAR(climb, 4.5f / 2 * 60, 2);
  EXPECT_FLOAT_EQ(spider.MoveSpeed, Spider::kDropSpeed);
  // The thread is sized at the start of each frame, before the spider moves.
  level.Frame();
  // The spider was at the top when this frame began, so its distance from the top adds nothing and
  // just the constant piece above it remains.
  EXPECT_NEAR(thread.localScale().y, Spider::kThreadAboveTop, 1e-4) << "from the top";
  level.Frames(20);
  // The thread was sized before the spider's latest move, so it may lag by one step of the drop.
  // The tolerance allows for exactly that much.
  EXPECT_NEAR(thread.localScale().y, 6 - At(spider).y + Spider::kThreadAboveTop, Spider::kDropSpeed * LevelWorld::kFrame + 1e-4);
  int drop = level.FramesUntil([&] { return spider.targetPosition == spider.Position1; });
  // The 21 frames already run since the turn, 1 + 20, belong to the drop. In all it takes 4.5 / 5
  // * 60 = 54 frames, against 135 for the climb.
  EXPECT_NEAR(drop + 21, 4.5f / 5 * 60, 2);
  EXPECT_FLOAT_EQ(spider.MoveSpeed, Spider::kClimbSpeed);
}

TEST(SpiderTest, TheThreadFollowsTheSpiderAlsoInAPauseAndBeforeItAppearsAndGoesWhenItDies) {
  LevelMap map = LevelMap::OnFloor("..H..........................E..........");
  PlaceShuttle(map, 'E', "Spider", "It", {29.5f, 7}, {29.5f, 1.5f});
  LevelWorld level(map, LevelSettings().InPlay());
  auto& spider = EnemyNamed<Spider>(level, "It");
  ASSERT_FALSE(spider.appeared);
  // At rest on the bottom marker the thread spans 7 - 1.5 = 5.5 units plus the piece above the
  // top, although the spider has not appeared yet.
  EXPECT_FLOAT_EQ(spider.rope->transform()->localScale().y, 7 - 1.5f + Spider::kThreadAboveTop);
  // Moved by hand while the level is paused, the thread still follows.
  Pause(level);
  // A paused spider does not move by itself, so it is put at y 3 by hand; the thread must then
  // span 7 - 3 = 4 units plus the piece above.
  spider.transform()->SetPosition({29.5f, 3, 0});
  level.Frame();
  EXPECT_FLOAT_EQ(spider.rope->transform()->localScale().y, 7 - 3 + Spider::kThreadAboveTop);
  // The level is still paused here, so the thread has to go without waiting for play to resume.
  spider.GotHit();
  level.Frame();
  EXPECT_FALSE(spider.rope->activeSelf());
}

TEST(ShuttleStompTest, AStompKnocksOffEveryShuttlingKindAndBouncesTheHero) {
  for (const char* kind : kShuttlers) {
    SCOPED_TRACE(kind);
    // Both markers lie on the enemy's own place, so it stays put and the hero can be dropped
    // straight onto it.
    LevelWorld level(OneShuttle(kind, {10.5f, 1.5f}, {10.5f, 1.5f}), LevelSettings().InPlay());
    LoopingMonster& m = Shuttle(level);
    lp::Vector3 at = At(m);
    // He starts 0.8 above the enemy, closer than the 1.1 used for the dinosaur in the contact
    // tests.
    level.PutHero({at.x, at.y + 0.8f, 0}, {0, -6});
    ASSERT_GT(level.FramesUntil([&] { return m.isDying; }, 30), 0);
    EXPECT_TRUE(m.anim->GetBool("isKilled"));
    EXPECT_FALSE(m.isStomped) << "knocked off, not flattened";
    // The bounce is given in the physics step, and one frame of gravity has already acted on it
    // when the value is read.
    EXPECT_NEAR(level.hero().playerVelocity.y, m.PlayerBounceForce + level.hero().gravity * LevelWorld::kFrame, 1e-3);
    EXPECT_EQ(level.SoundsPlayed("enemyKilled"), 1);
    EXPECT_EQ(level.SoundsPlayed("enemyFlattened"), 0);
    EXPECT_EQ(level.level().scoreObtainedInLevel, m.KillScoreValue);
    EXPECT_EQ(m.body()->layer(), Monster::kOutOfPlayLayer);
    EXPECT_FLOAT_EQ(m.rb2D->gravityScale(), MonsterDeath::kThrowDownGravityScale);
    EXPECT_EQ(level.state(), State::InGame) << "the hero is not hurt";
    // The knock-off makes the body dynamic, so the fall shows in the body's position. Going below
    // -1 takes it past the floor it stood on.
    ASSERT_GT(level.FramesUntil([&] { return m.body()->transform()->position().y < -1; }, 200), 0)
        << "it falls through the floor";
  }
}

TEST(ShuttleFreezeTest, EachShuttlingKindStandsStillThroughAPauseAndShuttlesOnAfterwards) {
  for (const char* kind : kShuttlers) {
    SCOPED_TRACE(kind);
    // The top marker is 3.5 units above the start, which leaves the enemy on its way up when the
    // pause comes after 20 frames.
    LevelWorld level(OneShuttle(kind, {10.5f, 5}, {10.5f, 1.5f}), LevelSettings().InPlay());
    LoopingMonster& m = Shuttle(level);
    level.Frames(20);
    // Kept to show that the pause does not change the direction: the same marker must still be the
    // target afterwards.
    lp::GameObject* target = m.targetPosition;
    Pause(level);
    lp::Vector3 at = At(m);
    EXPECT_EQ(m.gameObject()->layer(), Monster::kOutOfPlayLayer);
    level.Frames(30);
    EXPECT_EQ(At(m), at);
    Resume(level);
    // It returns to the flying layer and not to the layer of the walkers, and it stays kinematic
    // because its flight is not driven by the physics.
    EXPECT_EQ(m.gameObject()->layer(), Monster::kFlyingLayer);
    EXPECT_TRUE(m.rb2D->isKinematic());
    level.Frame();
    EXPECT_GT(At(m).y, at.y) << "on its way up again";
    EXPECT_EQ(m.targetPosition, target);
  }
}

TEST(ShuttleFreezeTest, AKnockedOffShuttlerFrozenInItsFallFallsOnWithItsVelocity) {
  LevelWorld level(OneShuttle("Wasp", {10.5f, 5}, {10.5f, 1.5f}), LevelSettings().InPlay());
  LoopingMonster& m = Shuttle(level);
  // Knocked off directly, so the pause catches it in a state where the physics moves it and a
  // velocity has to be saved.
  m.GotHit();
  level.Frames(10);
  Pause(level);
  lp::Vector2 saved = m.velocityBeforeFreeze;
  // With a saved velocity of 0 the comparison below could pass without anything having been
  // restored.
  ASSERT_NE(saved.y, 0);
  Resume(level);
  // A shuttler that is still alive comes out of a pause kinematic; a knocked-off one must not, or
  // it would hang in the air.
  EXPECT_FALSE(m.rb2D->isKinematic());
  EXPECT_NEAR(m.rb2D->velocity().y, saved.y, 0.5f);
  EXPECT_EQ(m.gameObject()->layer(), Monster::kOutOfPlayLayer);
}

TEST(MarkerPatrolTest, TwoPlacesAreTheSameWithinASquaredDistanceOf1eMinus10) {
  EXPECT_TRUE(MarkerPatrol::SamePlace({1, 2, 0}, {1, 2, 0}));
  // A gap of 5e-6 squares to 2.5e-11, below the 1e-10 limit, while 2e-5 squares to 4e-10 and is
  // above it.
  EXPECT_TRUE(MarkerPatrol::SamePlace({1, 2, 0}, {1 + 5e-6f, 2, 0}));
  EXPECT_FALSE(MarkerPatrol::SamePlace({1, 2, 0}, {1 + 2e-5f, 2, 0}));
  // A gap of 1e-3 in z alone squares to 1e-6, so a marker at another depth is not the same place
  // even when x and y agree.
  EXPECT_FALSE(MarkerPatrol::SamePlace({1, 2, 0}, {1, 2, 1e-3f})) << "depth counts";
}

}  // namespace
}  // namespace leapling::testing
