// The big hero's fireballs: the pool, the shoot gap, the way a fireball flies, bounces,
// hits, explodes and goes back into the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"
#include "game/enemies/Snail.h"
#include "game/player/Player_Projectile.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace leapling::testing {
namespace {

using lp::Action;
using State = LevelManager::GameStates;

// The stored superPlayer value makes the hero big from the load; the small hero cannot shoot.
LevelSettings BigHero() { return LevelSettings().InPlay().Store("superPlayer", 1); }

// The hero on a long floor; `row` marks what stands on it.
LevelWorld Level(const std::string& row = "..H.....................................", const LevelSettings& settings = BigHero()) {
  // Built directly in the caller's variable, since a LevelWorld cannot be copied.
  return LevelWorld(LevelMap::OnFloor(row), settings);
}

class FireballTest : public ::testing::Test {
 protected:
  // The defaults serve the plain tests, while derived fixtures pass a map of their own.
  explicit FireballTest(LevelMap map = LevelMap::OnFloor("..H....................................."),
                        const LevelSettings& settings = BigHero())
      : level(std::move(map), settings) {}

  // One press of Z and its release.
  void PressZ() {
    // The second frame releases the key. Without it, presses in a row would be one long hold and
    // shoot only once.
    level.Frame({lp::Key::Z});
    level.Frame();
  }
  // Lists the active fireballs in the order of the pool, which need not be the order in which they
  // were shot.
  std::vector<Player_Projectile*> Flying() const {
    std::vector<Player_Projectile*> out;
    for (lp::GameObject* f : level.hero().projectiles)
      if (f->activeSelf()) out.push_back(f->GetComponent<Player_Projectile>());
    return out;
  }
  // Takes a place in the pool, whether that fireball is flying or not; at() throws for an index
  // outside it.
  Player_Projectile& Fireball(int i) const {
    return *level.hero().projectiles.at(static_cast<size_t>(i))->GetComponent<Player_Projectile>();
  }
  lp::Vector3 Where(const Player_Projectile& f) const { return f.transform()->position(); }
  // The first fireball shot, from its first frame in flight.
  Player_Projectile& Shoot() {
    // Needs the shoot gap to be over and the whole pool to be back, because it expects exactly one
    // fireball out and returns the first of the pool. Z is still down on return and is released by
    // the next frame.
    level.Frame({lp::Key::Z});
    EXPECT_EQ(Flying().size(), 1u);
    return Fireball(0);
  }

  LevelWorld level;
};

TEST_F(FireballTest, TheHeroMakesHisPoolOfFireballsSwitchedOffOnCreation) {
  const auto& pool = level.hero().projectiles;
  ASSERT_EQ(static_cast<int>(pool.size()), level.hero().projectileCount);
  EXPECT_EQ(pool.size(), 10u) << "the hero's prefab keeps the usual ten";
  for (lp::GameObject* f : pool) {
    EXPECT_FALSE(f->activeSelf());
    EXPECT_NE(f->GetComponent<Player_Projectile>(), nullptr);
  }
  // A set drops repeated pointers, so equal sizes mean that no fireball is in the pool twice.
  EXPECT_EQ(std::set<lp::GameObject*>(pool.begin(), pool.end()).size(), pool.size()) << "ten copies, not one";
}

TEST(FireballShotTest, ZShootsAFireballFromTheSpawnMarkerTheWayTheHeroFaces) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    LevelWorld w(LevelMap::OnFloor("..........H............................."), BigHero());
    if (!right) {
      // A short step turns the hero: the action stays down until the next frame names it as
      // released.
      w.Frame({Action::Left});
      w.Frame({}, {Action::Left});
      w.Frames(30);  // to a standstill
    }
    // Read before the shot, because the fireball may already have moved a step by the end of the
    // frame that shoots it.
    lp::Vector3 spawn = w.hero().projectileSpawnPos->transform()->position();
    w.Frame({lp::Key::Z});
    Player_Projectile& f = *w.hero().projectiles.front()->GetComponent<Player_Projectile>();
    ASSERT_TRUE(f.gameObject()->activeSelf());
    EXPECT_EQ(w.SoundsPlayed("playerShoots"), 1);
    EXPECT_NEAR(f.transform()->position().x, spawn.x, 0.25f) << "from the marker, at most a step away";
    // Compared with `right` so that one line serves both directions: facing left, the marker must
    // not be to the right of the hero.
    EXPECT_EQ(spawn.x > w.heroPosition().x, right) << "the marker is in front of the hero";
    EXPECT_FLOAT_EQ(f.rb2D->velocity().x, right ? f.moveSpeed : -f.moveSpeed);
    EXPECT_TRUE(f.anim->IsInState("player_fireball_defaultskin"));
    // The frame of the shot already counts the new gap down by one frame.
    EXPECT_FLOAT_EQ(w.hero().ShootGapTimeLeft, w.hero().ShootGapDuration - LevelWorld::kFrame) << "the gap runs";
  }
}

TEST_F(FireballTest, HoldingZShootsOnceAndANewPressShootsOnlyAfterTheGap) {
  level.Frame({lp::Key::Z});
  level.Frame({lp::Key::Z});  // still held: the key went down only once
  level.Frame({Action::Shoot});
  level.Frames(3);
  EXPECT_EQ(Flying().size(), 1u);
  PressZ();  // within the gap
  EXPECT_EQ(Flying().size(), 1u);
  EXPECT_EQ(level.SoundsPlayed("playerShoots"), 1) << "a press in the gap is no shot at all";
  // Waits on the hero's own counter, so the test holds for any length of the gap.
  ASSERT_GT(level.FramesUntil([&] { return level.hero().ShootGapTimeLeft <= 0; }), 0);
  PressZ();
  EXPECT_EQ(Flying().size(), 2u);
}

TEST_F(FireballTest, TheShootButtonAndThePadsShootDoTheSameAsZ) {
  level.Frame({}, {"ShootButton"});
  EXPECT_EQ(Flying().size(), 1u) << "the on-screen button";
  // Without this wait the gap would refuse the second shot, and the test would say nothing about
  // the pad.
  ASSERT_GT(level.FramesUntil([&] { return level.hero().ShootGapTimeLeft <= 0; }), 0);
  level.Frame({Action::Shoot});  // what the pad's X presses
  EXPECT_EQ(Flying().size(), 2u);
}

TEST(FireballRefusedTest, TheSmallHeroCannotShootAndItsButtonIsFadedAndDead) {
  LevelWorld level = Level("..H.....................................", LevelSettings().InPlay());
  level.Frame({lp::Key::Z});
  level.Frame();
  level.Frame({}, {"ShootButton"});
  // Calls the handler directly, past the button, so the hero himself has to refuse the shot and
  // not only the dead button.
  level.hero().ShootButtonDown();
  for (lp::GameObject* f : level.hero().projectiles) EXPECT_FALSE(f->activeSelf());
  EXPECT_EQ(level.SoundsPlayed("playerShoots"), 0);
  EXPECT_FLOAT_EQ(level.level().shootImage->color.a, 0.4f);
}

TEST(FireballRefusedTest, NoShotDuringAFormChangeEvenWithTheButtonShown) {
  LevelWorld level = Level("..H.....................................", LevelSettings().InPlay());
  level.hero().UpgradeToSuper();
  level.Frames(5);
  ASSERT_TRUE(level.hero().isTransitionFrozen);
  // Forcing the big state leaves the running form change as the only reason to refuse the shot.
  level.hero().playerState = PlayerController::PlayerStates::Super;  // as at the very end of the change
  level.hero().ShootButtonDown();
  level.Frame({lp::Key::Z});
  for (lp::GameObject* f : level.hero().projectiles) EXPECT_FALSE(f->activeSelf());
  EXPECT_EQ(level.SoundsPlayed("playerShoots"), 0);
}

TEST_F(FireballTest, AShotWithEveryFireballOutIsLostButSoundsAndRestartsTheGap) {
  PlayerController& hero = level.hero();
  // The frame of the shot takes the gap from 1.5 frames to 0.5 and the release frame takes it
  // below zero, so each PressZ finds it over. The usual ten shots take 20 frames, few enough that
  // all of them are still out afterwards.
  hero.ShootGapDuration = 1.5f * LevelWorld::kFrame;  // a press every other frame shoots
  for (int i = 0; i < hero.projectileCount; ++i) PressZ();
  ASSERT_EQ(static_cast<int>(Flying().size()), hero.projectileCount);
  level.Frame({lp::Key::Z});
  EXPECT_EQ(static_cast<int>(Flying().size()), hero.projectileCount);
  // One sound for each fireball out and one more for the lost shot.
  EXPECT_EQ(level.SoundsPlayed("playerShoots"), hero.projectileCount + 1);
  EXPECT_GT(hero.ShootGapTimeLeft, 0) << "the gap restarted";
}

TEST_F(FireballTest, AFireballBouncesAlongTheFloorAndGoesBackIntoThePoolAtTheActivationArea) {
  Player_Projectile& f = Shoot();
  // Starting values outside the range of the flight, so the first frame replaces both.
  float lowest = 99, highest = 0;
  int bounces = 0;
  float lastVy = 0;
  level.FramesUntil([&] {
    float y = Where(f).y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    float vy = f.rb2D->velocity().y;
    // A bounce is a change from falling to rising between two frames. Starting lastVy at 0 keeps
    // the launch from counting as one.
    if (lastVy < 0 && vy > 0) ++bounces;
    lastVy = vy;
    // Stops at x 18, short of the activation area, so that the speed below is read from a fireball
    // still in flight.
    return !f.gameObject()->activeSelf() || Where(f).x > 18;
  });
  EXPECT_GE(bounces, 2);
  // The position is the centre, so at the lowest point it is one radius above the floor.
  EXPECT_NEAR(lowest, 1 + f.circleCol->radius(), 0.1f) << "down to the floor (its top at y 1)";
  EXPECT_GT(highest, 1.8f) << "and up again";
  EXPECT_FLOAT_EQ(f.rb2D->velocity().x, f.moveSpeed) << "floors do not slow it";
  ASSERT_GT(level.FramesUntil([&] { return !f.gameObject()->activeSelf(); }, 60), 0);
  EXPECT_GT(Where(f).x, 19.5f) << "at the activation area, 0.7 beyond the view's edge";
  EXPECT_FALSE(f.exploding) << "no explosion";
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 0);
}

TEST_F(FireballTest, AFireballShotLeftLeavesAtTheLeftShredder) {
  // The view now starts at x 10 and the left shredder moves along, from -2.5 to 7.5. The hero has
  // to be put back inside the view before he shoots.
  lp::Camera::MainIn(level.world())->transform()->Translate({10, 0, 0});
  level.PutHero({14, 1, 0}, {0, 0});
  level.Frame({Action::Left});
  level.Frame({}, {Action::Left});
  level.Frames(30);
  Player_Projectile& f = Shoot();
  ASSERT_LT(f.rb2D->velocity().x, 0);
  // The same end as at the right side: back into the pool without an explosion.
  ASSERT_GT(level.FramesUntil([&] { return !f.gameObject()->activeSelf(); }, 120), 0);
  EXPECT_LT(Where(f).x, 8.5f) << "behind the view's left edge at 10";
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 0);
}

class FireballWallTest : public FireballTest {
 protected:
  // The wall fills column 8 for three rows above the floor, across the path of a fireball shot
  // from column 2. With cells one unit wide, its near face is at x 8.
  FireballWallTest()
      : FireballTest(LevelMap::Bottom({
            "........#...............................",
            "........#...............................",
            "..H.....#...............................",
            "########################################",
        })) {}
};

TEST_F(FireballWallTest, AFireballIntoAWallExplodesThereAndGoesBackIntoThePoolWhenTheExplosionEnds) {
  Player_Projectile& f = Shoot();
  ASSERT_GT(level.FramesUntil([&] { return f.exploding; }, 60), 0);
  // The centre stays short of the face because the fireball's edge touches first.
  EXPECT_LT(Where(f).x, 8.f) << "at the wall's face, x 8";
  EXPECT_GT(Where(f).x, 7.5f);
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 1);
  EXPECT_TRUE(f.anim->GetBool("isExploding"));
  // With the collider off and the body kinematic, the explosion hits nothing else and does not
  // fall while it plays.
  EXPECT_FALSE(f.circleCol->enabled());
  EXPECT_TRUE(f.rb2D->isKinematic());
  lp::Vector3 at = Where(f);
  int frames = level.FramesUntil([&] { return !f.gameObject()->activeSelf(); }, 60);
  // 0.24 s at 60 frames a second are 14.4 frames.
  EXPECT_NEAR(frames, 0.24f * 60, 2) << "the explosion's length";
  EXPECT_EQ(Where(f), at) << "it exploded where it stood";
  EXPECT_FALSE(f.canCollide);
}

// Enemies standing still in the fireball's way: one it kills, a shell enemy, and one
// only a sliding shell kills.
class FireballHitTest : public FireballTest {
 protected:
  // Static, because it runs before the base class is built. With speed 0 the two dinosaurs keep
  // their cells, columns 9 and 13, so the hits are expected near x 9.5 and 13.5. The snail in
  // column 25 lies outside the starting view, which ends at x 20.
  static LevelMap Map() {
    LevelMap map = LevelMap::OnFloor("..H......D...K...........S..............");
    map.Place('D', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)}, "Dino");
    map.Place('K', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)}, "KnockOnly");
    map.Place('S', "Snail", nlohmann::json::array(), "Snail");
    return map;
  }
  FireballHitTest() : FireballTest(Map()) {}
  // The enemy component sits on a child of the named body object; body() leads back to the parent.
  Monster& Enemy(const std::string& name) const { return *level.Object(name + "/Enemy").GetComponent<Monster>(); }
};

TEST_F(FireballHitTest, AFireballKnocksOffAnEnemyTaggedForItAndExplodesOnOneThatIsNot) {
  Monster& dino = Enemy("Dino");
  Monster& other = Enemy("KnockOnly");
  // Both enemies are dinosaurs, so the tag alone makes the difference between being knocked off
  // and stopping the fireball.
  other.gameObject()->tag = "MonsterKnockOnly";
  Player_Projectile& f = Shoot();
  ASSERT_GT(level.FramesUntil([&] { return f.exploding; }, 60), 0);
  EXPECT_TRUE(dino.isDying);
  EXPECT_TRUE(dino.anim->GetBool("isKilled")) << "knocked off";
  EXPECT_EQ(level.level().scoreObtainedInLevel, dino.KillScoreValue);
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 0) << "the enemy makes its own sound";
  EXPECT_EQ(level.SoundsPlayed("enemyKilled"), 1);
  EXPECT_NEAR(Where(f).x, 9.5f, 0.7f);

  // Both conditions matter: the gap must be over for a shot, and the first fireball must be back
  // so that Shoot() finds exactly one out and returns the right one.
  ASSERT_GT(level.FramesUntil([&] { return level.hero().ShootGapTimeLeft <= 0 && !f.gameObject()->activeSelf(); }), 0);
  // The same pool object as before, taken again. The dead dinosaur no longer stops it, so it
  // reaches the second enemy.
  Player_Projectile& second = Shoot();
  ASSERT_GT(level.FramesUntil([&] { return second.exploding; }, 60), 0);
  EXPECT_FALSE(other.isDying);
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 1);
  EXPECT_NEAR(Where(second).x, 13.5f, 0.7f);
}

TEST_F(FireballHitTest, AFireballKillsAShellEnemy) {
  // Clears the way to the snail, which stands behind both dinosaurs.
  Enemy("Dino").body()->SetActive(false);
  Enemy("KnockOnly").body()->SetActive(false);
  // The cast to a reference throws if the map placed something other than a snail.
  auto& snail = dynamic_cast<Snail&>(Enemy("Snail"));
  // The activation area moves with the camera, from x 20.7 to 25.7, and so reaches the snail in
  // column 25.
  lp::Camera::MainIn(level.world())->transform()->Translate({5, 0, 0});  // it wakes and walks in
  ASSERT_GT(level.FramesUntil([&] { return snail.Is(Snail::SnailStates::walking); }, 10), 0);
  // Brings the hero nearer, inside the moved view, so the fireball meets the snail within the 90
  // frames allowed.
  level.PutHero({10, 1, 0}, {0, 0});
  level.Frames(2);
  Player_Projectile& f = Shoot();
  ASSERT_GT(level.FramesUntil([&] { return snail.isDying; }, 90), 0);
  EXPECT_TRUE(snail.Is(Snail::SnailStates::dying));
  EXPECT_EQ(level.level().scoreObtainedInLevel, snail.ScoreValueShot);
  EXPECT_TRUE(f.exploding);
}

TEST_F(FireballTest, AFireballInFlightStopsForAPauseAndFliesOnWithItsVelocity) {
  Player_Projectile& f = Shoot();
  // Some frames of flight, so the velocity to be kept is one that gravity has already changed and
  // not the one from the launch.
  level.Frames(8);
  lp::Vector2 flying = f.rb2D->velocity();
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  EXPECT_TRUE(f.Frozen);
  lp::Vector3 at = Where(f);
  // Longer than the panel's fade-in, with the position compared exactly: a frozen fireball must
  // not drift at all.
  level.Frames(40);
  EXPECT_EQ(Where(f), at);
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_FALSE(f.Frozen);
  EXPECT_NEAR(f.rb2D->velocity().x, flying.x, 1e-4);
  EXPECT_NEAR(f.rb2D->velocity().y, flying.y, 1.f) << "at most a step of gravity since";
  level.Frames(5);
  EXPECT_GT(Where(f).x, at.x + 0.5f);
}

TEST_F(FireballWallTest, AFireballExplodingDuringAPauseFinishesItsExplosionAfterwardsWithoutMoving) {
  Player_Projectile& f = Shoot();
  ASSERT_GT(level.FramesUntil([&] { return f.exploding; }, 60), 0);
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  lp::Vector3 at = Where(f);
  // About four times the explosion's own length, so an explosion that ran on through the pause
  // would be over by now.
  level.Frames(60);
  EXPECT_TRUE(f.gameObject()->activeSelf()) << "the explosion waits";
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
  // Resuming gives a flying fireball its motion back, but an exploding one has to stay kinematic
  // and without its collider, or it would fall or hit something during the rest of the explosion.
  EXPECT_TRUE(f.rb2D->isKinematic());
  EXPECT_FALSE(f.circleCol->enabled());
  EXPECT_GT(level.FramesUntil([&] { return !f.gameObject()->activeSelf(); }, 30), 0);
  EXPECT_EQ(Where(f), at);
}

// Each case brings the level out of play, calls `during` in the middle of it and returns when play
// is back. What `during` does is up to the loop below, which presses Shoot and leaves it down.
TEST(FireballHeldTest, ZHeldThroughAPauseOrAFormChangeShootsOnlyAtANewPress) {
  struct Case {
    const char* what;
    bool small;
    std::function<void(LevelWorld&, const std::function<void()>&)> phase;
  };
  // Growing needs a small hero at the start, hence the flag; by the end of that phase he is big
  // and able to shoot.
  const Case cases[] = {
      {"a pause", false,
       [](LevelWorld& w, const std::function<void()>& during) {
         w.Frame({lp::Key::Escape});
         // The assertions inside these functions leave only the phase, so the checks after it
         // still run.
         ASSERT_GT(w.FramesUntil([&] { return w.level().pauseCompleted; }), 0);
         during();
         w.Frame({lp::Key::Escape});
         ASSERT_GT(w.PlayUntilInGame(), 0);
       }},
      {"growing big", true,
       [](LevelWorld& w, const std::function<void()>& during) {
         w.hero().UpgradeToSuper();
         w.Frames(5);
         during();
         ASSERT_GT(w.FramesUntil([&] { return !w.hero().isTransitionFrozen; }), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelWorld w = Level("..H.....................................", c.small ? LevelSettings().InPlay() : BigHero());
    c.phase(w, [&] { w.Frame({Action::Shoot}); });
    // In play again with the button still down: only a fresh press may shoot, so nothing flies
    // yet.
    w.Frames(3);
    auto flying = [&] {
      return std::count_if(w.hero().projectiles.begin(), w.hero().projectiles.end(),
                           [](lp::GameObject* f) { return f->activeSelf(); });
    };
    EXPECT_EQ(flying(), 0) << "held since it was pressed out of play";
    // Release and press need a frame each, or the button would never be seen to go down anew.
    w.Frame({}, {Action::Shoot});
    w.Frame({Action::Shoot});
    EXPECT_EQ(flying(), 1) << "a new press";
  }
}

TEST(FireballSceneryTest, AFireballFliesThroughActivationTriggersAndBubbles) {
  LevelMap map = LevelMap::OnFloor("..H.....T...B...........O...............");
  // The target is placed first because the trigger's property needs the id that Place returns.
  int target = map.Place('O', "", nlohmann::json::array(), "Target");
  map.Place('T', "ObjectActivationTrigger", nlohmann::json::array({LevelMap::Prop("targetObject", "object", target)}));
  map.Place('B', "Bubble");
  LevelWorld level(map, BigHero());
  // Moves the bubble down into the path of the bouncing fireball, so that the two really meet.
  level.Object("Bubble").transform()->SetPosition({12.5f, 1.5f, 0});
  level.Frame({lp::Key::Z});
  Player_Projectile& f = *level.hero().projectiles.front()->GetComponent<Player_Projectile>();
  // Beyond x 15 the fireball has passed both the trigger in column 8 and the bubble at 12.5.
  ASSERT_GT(level.FramesUntil([&] { return f.transform()->position().x > 15; }, 120), 0);
  EXPECT_FALSE(f.exploding);
  EXPECT_EQ(level.SoundsPlayed("bulletExplodes"), 0);
}

}  // namespace
}  // namespace leapling::testing
