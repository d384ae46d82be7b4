// The hopping enemy, the octopus and the two swimmers: their motion, their stomps and
// their freezes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "EnemyLevel.h"
#include "game/enemies/Ballfish.h"
#include "game/enemies/Fishy.h"
#include "game/enemies/Jumpy.h"
#include "game/enemies/Octopus.h"
#include "game/enemies/OctopusDrift.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;
using lp::Vector3;

// The enemy object and its body can part: a Ballfish swims away while its body stays at the start.
// Tests therefore have to choose which of the two positions they mean.
Vector3 At(const Monster& m) { return m.transform()->position(); }
Vector3 BodyAt(const Monster& m) { return m.body()->transform()->position(); }

// The paused state is reached before the pause has completed, so this waits for both. A failed
// ASSERT leaves only this helper, not the test that called it.
void Pause(LevelWorld& level) {
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
}

void Resume(LevelWorld& level) {
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
}

// ---- the hopper ----

LevelMap Hopper(nlohmann::json properties = nlohmann::json::array(), bool wall = false) {
  // With the wall, a column three cells high fills x 8 to 9, between the hero at H and the hopper
  // at x 10. A hopper going left meets its face at x 9.
  LevelMap map = LevelMap::Bottom({
      wall ? "........#..............................." : "........................................",
      wall ? "........#..............................." : "........................................",
      wall ? "..H.....#.J............................." : "..H.......J.............................",
      "########################################",
  });
  map.Place('J', "Jumpy", std::move(properties), "Jumpy");
  return map;
}

TEST(JumpyTest, ItStandsForItsIdleTimeJumpsForwardKeepsItsSpeedInTheAirLandsDeadAndStandsAgain) {
  LevelWorld level(Hopper(), LevelSettings().InPlay());
  auto& j = EnemyNamed<Jumpy>(level, "Jumpy");
  int standing = level.FramesUntil([&] { return j.isJump; });
  // idleDuration is in seconds and the count in frames, hence the 60.
  EXPECT_NEAR(standing, j.idleDuration * 60, 2);
  EXPECT_TRUE(j.anim->GetBool("isJump"));
  EXPECT_FLOAT_EQ(j.rb2D->velocity().x, j.MoveSpeed);
  float x = BodyAt(j).x;
  level.Frames(15);
  EXPECT_FLOAT_EQ(j.rb2D->velocity().x, j.MoveSpeed) << "the same speed across the air";
  EXPECT_GT(BodyAt(j).y, 1.5f) << "up in the air";
  // Adds back the 15 frames already flown since take-off.
  int flight = level.FramesUntil([&] { return !j.isJump; }) + 15;
  const float g = 9.81f * j.rb2D->gravityScale();
  // A body launched upward at speed v is back at its starting height after 2v / g seconds. With
  // jumpForce as that speed, 10 and a g of 20 would give 1 second, or 60 frames.
  EXPECT_NEAR(flight, 2 * j.jumpForce / g * 60, 3);
  EXPECT_EQ(j.rb2D->velocity(), (lp::Vector2{0, 0})) << "it stops dead";
  EXPECT_FALSE(j.anim->GetBool("isJump"));
  EXPECT_NEAR(BodyAt(j).x - x, j.MoveSpeed * flight / 60, 0.2f);
  EXPECT_NEAR(level.FramesUntil([&] { return j.isJump; }), j.idleDuration * 60, 2) << "and stands again";
}

TEST(JumpyTest, OneWithNoIdleTimeNeverJumps) {
  for (float idle : {0.f, -1.f}) {
    LevelWorld level(Hopper({LevelMap::Prop("idleDuration", "float", idle)}), LevelSettings().InPlay());
    auto& j = EnemyNamed<Jumpy>(level, "Jumpy");
    // Three seconds pass without a jump: an idle time of 0 or less means never, not at once.
    level.Frames(180);
    EXPECT_FALSE(j.isJump) << "idle " << idle;
    // J is the cell from x 10 to 11, so a hopper that has not moved is still at its middle.
    EXPECT_FLOAT_EQ(BodyAt(j).x, 10.5f);
  }
}

TEST(JumpyTest, AJumperThatMeetsAWallInTheAirTurnsAndKeepsItsNewWayForItsNextJumps) {
  LevelWorld level(Hopper(nlohmann::json::array(), true), LevelSettings().InPlay());
  auto& j = EnemyNamed<Jumpy>(level, "Jumpy");
  const float speed = j.MoveSpeed;
  // The test needs a hopper that starts leftward, toward the wall; the sign checks below rest on
  // this.
  ASSERT_LT(speed, 0);
  ASSERT_GT(level.FramesUntil([&] { return j.isJump; }), 0);
  ASSERT_GT(level.FramesUntil([&] { return j.MoveSpeed > 0; }, 60), 0) << "turned in the air";
  EXPECT_TRUE(j.isJump);
  EXPECT_FLOAT_EQ(j.MoveSpeed, -speed);
  EXPECT_FLOAT_EQ(j.body()->transform()->localScale().x, -1) << "mirrored";
  EXPECT_GT(BodyAt(j).x, 9.4f) << "clear of the wall's face at x 9";
  ASSERT_GT(level.FramesUntil([&] { return !j.isJump; }), 0);
  float landed = BodyAt(j).x;
  // This wait and the next cover one whole jump, from take-off to landing. Measuring between two
  // landings shows that the turned direction lasts beyond the jump in which it was made.
  ASSERT_GT(level.FramesUntil([&] { return j.isJump; }), 0);
  ASSERT_GT(level.FramesUntil([&] { return !j.isJump; }), 0);
  EXPECT_GT(BodyAt(j).x, landed + 1) << "the next jump goes right";
}

// ---- the octopus and the swimmers ----

// An octopus with its body at (18.5, 5), so its enemy object at y 5.5: its bottom at y
// `low`, its tops A at `topA` (also its first) and B at `topB`.
LevelMap OctopusMap(float low, float topA, float topB, nlohmann::json extra = nlohmann::json::array()) {
  LevelMap map = LevelMap::Bottom({
      "..................O.....................",
      "........................................",
      "........................................",
      "........................................",
      "..H.....................................",
      "########################################",
  });
  // The markers must exist before the octopus is placed, since its four position properties carry
  // their ids.
  int lowest = PlaceMarker(map, "Low", {18.5f, low});
  int a = PlaceMarker(map, "TopA", {18.5f, topA});
  int b = PlaceMarker(map, "TopB", {18.5f, topB});
  extra.push_back(LevelMap::Prop("lowestPosition", "object", lowest));
  extra.push_back(LevelMap::Prop("highestPosition", "object", a));
  extra.push_back(LevelMap::Prop("highestpositionA", "object", a));
  extra.push_back(LevelMap::Prop("highestpositionB", "object", b));
  map.Place('O', "Octopus", extra, "Octopus");
  return map;
}

TEST(OctopusTest, ItSinksFirstThenRisesToATopDriftingLeftItsOwnSpeedServingOnlyItsFirstFrame) {
  // Gives MoveSpeed a known value, which is expected as the sideways speed in the first frame
  // only. From the second frame on, the drift comes from OctopusDrift.
  LevelWorld level(OctopusMap(3, 8, 7, {LevelMap::Prop("MoveSpeed", "float", -0.5)}), LevelSettings().InPlay());
  auto& o = EnemyNamed<Octopus>(level, "Octopus");
  level.Frame();
  EXPECT_EQ(o.rb2D->velocity(), (lp::Vector2{-0.5f, -OctopusDrift::kSinkSpeed})) << "its own drift, once";
  EXPECT_TRUE(o.rb2D->isKinematic());
  level.Frame();
  EXPECT_EQ(o.rb2D->velocity(), (lp::Vector2{OctopusDrift::kSinkDrift, -OctopusDrift::kSinkSpeed}));
  ASSERT_GT(level.FramesUntil([&] { return o.HeadingTop; }), 0);
  // The enemy object does the moving, so its height is compared with the marker and not the
  // body's. It may pass the marker by part of a step before it turns, hence at most 3 and not
  // exactly 3.
  EXPECT_LE(At(o).y, 3.f);
  EXPECT_TRUE(o.anim->GetBool("isUp"));
  level.Frames(2);
  EXPECT_EQ(o.rb2D->velocity(), (lp::Vector2{OctopusDrift::kRiseDrift, OctopusDrift::kRiseSpeed}));
  ASSERT_GT(level.FramesUntil([&] { return !o.HeadingTop; }), 0);
  // highestPosition is the top chosen for this rise, at y 8 or 7, so the check reads it and does
  // not assume either one.
  EXPECT_GE(At(o).y, o.highestPosition->transform()->position().y);
  EXPECT_FALSE(o.anim->GetBool("isUp"));
  EXPECT_LT(At(o).x, 18.5f - 2) << "drifted left all the while";
  EXPECT_EQ(o.gameObject()->layer(), Monster::kFlyingLayer);
}

TEST(OctopusTest, EachRiseGoesToOneOfItsTwoTopsAtRandom) {
  // Bottom and tops lie at most 0.7 apart, which keeps each rise and sinking short enough to watch
  // twelve of them.
  LevelWorld level(OctopusMap(5.3f, 5.8f, 6.f), LevelSettings().InPlay());
  auto& o = EnemyNamed<Octopus>(level, "Octopus");
  lp::GameObject* a = o.highestpositionA;
  lp::GameObject* b = o.highestpositionB;
  int toA = 0, toB = 0;
  // If each rise takes either top with equal chance, twelve rises all go to the same one with a
  // chance of 2 / 4096, about 1 in 2000.
  for (int rise = 0; rise < 12; ++rise) {
    ASSERT_GT(level.FramesUntil([&] { return o.HeadingTop; }), 0);
    (o.highestPosition == a ? toA : toB)++;
    EXPECT_TRUE(o.highestPosition == a || o.highestPosition == b);
    // Waits for the sinking to begin, so that the next wait catches a new rise and not this one
    // again.
    ASSERT_GT(level.FramesUntil([&] { return !o.HeadingTop; }), 0);
  }
  EXPECT_GT(toA, 0);
  EXPECT_GT(toB, 0);
}

LevelMap SwimmerMap(const std::string& kind, nlohmann::json properties = nlohmann::json::array()) {
  // S is the cell at x 16 in the fourth row from the bottom, so the swimmer's body starts at
  // (16.5, 3).
  LevelMap map = LevelMap::Bottom({
      "................S.......................",
      "........................................",
      "..H.....................................",
      "########################################",
  });
  map.Place('S', kind, std::move(properties), "Swimmer");
  return map;
}

TEST(FishyTest, AFishSwimsStraightOnAtItsSpeedThroughWhatItMeets) {
  // The wall at x 10 to 11 reaches from the ground up to the fish's own row, so a fish that keeps
  // its height can only get past by going through it.
  LevelMap map = LevelMap::Bottom({
      "..........#.....S.......................",
      "..........#.............................",
      "..H.......#.............................",
      "########################################",
  });
  map.Place('S', "Fishy", nlohmann::json::array(), "Fishy");
  LevelWorld level(map, LevelSettings().InPlay());
  auto& f = EnemyNamed<Fishy>(level, "Fishy");
  float y = At(f).y;
  // Below x 9 the fish is more than a unit beyond the wall's far side at x 10.
  ASSERT_GT(level.FramesUntil([&] { return At(f).x < 9; }, 600), 0) << "through the wall";
  EXPECT_FLOAT_EQ(f.rb2D->velocity().x, f.MoveSpeed);
  EXPECT_TRUE(f.rb2D->isKinematic());
  EXPECT_FLOAT_EQ(At(f).y, y);
  EXPECT_EQ(f.gameObject()->layer(), Monster::kFlyingLayer);
}

TEST(BallfishTest, ARoundFishSwimsForwardAtItsSpeedOnAWaveWhileItsBodyStaysPut) {
  LevelWorld level(SwimmerMap("Ballfish"), LevelSettings().InPlay());
  auto& b = EnemyNamed<Ballfish>(level, "Swimmer");
  Vector3 start = At(b);
  float low = start.y, high = start.y;
  const int frames = 150;
  // The height is sampled every frame, since the wave's top can fall on any of them. 150 frames
  // are 2.5 seconds.
  for (int i = 0; i < frames; ++i) {
    level.Frame();
    low = std::min(low, At(b).y);
    high = std::max(high, At(b).y);
  }
  // The wave affects only the height; sideways the fish covers plain speed times time.
  EXPECT_NEAR(At(b).x, start.x + b.MoveSpeed * frames * LevelWorld::kFrame, 1e-3);
  EXPECT_NEAR(b.cumulativeTime, frames * LevelWorld::kFrame, 1e-4);
  // The crest of a frame's rise is `magnitude`; over half a wave that adds up to
  // magnitude x (frames per half wave) x 2/pi.
  const float halfWave = 3.14159265f / b.frequency * 60;
  // For instance, a magnitude of 0.05 with 30 frames to the half wave would give 0.05 x 30 x 2 /
  // 3.14, a climb of about 0.955.
  EXPECT_NEAR(high - start.y, b.magnitude * halfWave * 2 / 3.14159265f, 0.05f);
  EXPECT_LT(low, start.y + 0.05f) << "and down again";
  EXPECT_EQ(BodyAt(b), (Vector3{16.5f, 3, 0})) << "its body is only its holder";
  EXPECT_EQ(b.gameObject()->layer(), Monster::kInPlayLayer);
}

// ---- what the table of kinds says of stomps and freezes ----

TEST(FlattenedKindsTest, AStompFlattensTheSwimmersForGoodAndTheHopperUntilItFades) {
  struct Case {
    const char* kind;
    // A function and not a finished map, so each map is built only when its case runs.
    std::function<LevelMap()> map;
    const char* name;
    bool fades;
  };
  const Case cases[] = {
      {"Octopus", [] { return OctopusMap(3, 8, 7); }, "Octopus", false},
      {"Fishy", [] { return SwimmerMap("Fishy"); }, "Swimmer", false},
      {"Ballfish", [] { return SwimmerMap("Ballfish"); }, "Swimmer", false},
      {"Jumpy", [] { return Hopper(); }, "Jumpy", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string name = c.name;
    LevelWorld level(c.map(), LevelSettings().InPlay());
    Monster& m = EnemyNamed(level, name);
    level.Frames(5);
    Vector3 at = At(m);
    // The hero is put 0.8 above the enemy and moving down at 6, so that it lands on top of it. The
    // position is read just before, because the enemy is already moving.
    level.PutHero({at.x, at.y + 0.8f, 0}, {0, -6});
    ASSERT_GT(level.FramesUntil([&] { return m.isDying; }, 30), 0);
    EXPECT_TRUE(m.isStomped);
    EXPECT_TRUE(m.anim->GetBool("isStomped"));
    EXPECT_EQ(level.SoundsPlayed("enemyFlattened"), 1);
    // Takes the hero back to its starting cell, away from the enemy, so that no further contact
    // affects what is watched for the next 3 seconds.
    level.PutHero({2.5f, 1, 0}, {0, 0});
    // Read again, because the enemy may have moved between the hero's placing and the stomp.
    at = At(m);
    level.Frames(180);
    // After 180 frames the hopper must have faded and be inactive, while the other three are still
    // there.
    EXPECT_EQ(level.IsActive(name), !c.fades);
    if (!c.fades) {
      EXPECT_EQ(At(m), at) << "it lies where it was stomped";
      EXPECT_FALSE(m.isFading);
      EXPECT_FALSE(m.canHarmPlayer);
    }
  }
}

TEST(FreezeInMotionTest, EachKindStandsStillThroughAPauseAndMovesOnAfterwardsOnItsLayer) {
  struct Case {
    const char* kind;
    std::function<LevelMap()> map;
    const char* name;
    int layer;
  };
  const Case cases[] = {
      {"Jumpy", [] { return Hopper(); }, "Jumpy", Monster::kInPlayLayer},
      {"Octopus", [] { return OctopusMap(3, 8, 7); }, "Octopus", Monster::kFlyingLayer},
      {"Fishy", [] { return SwimmerMap("Fishy"); }, "Swimmer", Monster::kFlyingLayer},
      {"Ballfish", [] { return SwimmerMap("Ballfish"); }, "Swimmer", Monster::kInPlayLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    LevelWorld level(c.map(), LevelSettings().InPlay());
    Monster& m = EnemyNamed(level, c.name);
    // Null for the other three kinds, whose wait below is then met after its first frame. A hopper
    // is awaited until it is jumping and its minJumpLeft has run out.
    auto* jumpy = dynamic_cast<Jumpy*>(&m);
    // In the middle of its motion: a hopper in its jump.
    ASSERT_GT(level.FramesUntil([&] { return jumpy ? jumpy->isJump && jumpy->minJumpLeft <= 0 : true; }), 0);
    level.Frames(3);
    Pause(level);
    // Taken once the pause has completed, so the 40 frames that follow must leave it exactly the
    // same.
    Vector3 at = At(m);
    level.Frames(40);
    EXPECT_EQ(At(m), at);
    if (jumpy) {
      EXPECT_TRUE(jumpy->isJump) << "held in the air";
    }
    Resume(level);
    // After the pause each kind must be on its own layer: the flying one for Octopus and Fishy,
    // the in-play one for Jumpy and Ballfish.
    EXPECT_EQ(m.gameObject()->layer(), c.layer);
    level.Frames(5);
    // Only x is compared, because all four kinds travel sideways whatever their height is doing.
    EXPECT_GT(std::abs(At(m).x - at.x), 0.05f) << "on its way again";
  }
}

}  // namespace
}  // namespace leapling::testing
