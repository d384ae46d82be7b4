/*
 * Checks what comes of a contact between the hero and an enemy: a stomp, a knock-off, a hurt hero
 * or nothing at all. The first test feeds a table of inputs straight into the decision function.
 * The others play a real level: they place the hero above or beside an enemy with a chosen
 * velocity, run frames until the physics brings the two together, then read the outcome from the
 * enemy's flags, layers and rigidbody and from the level's state, score and sounds. The fixture
 * builds a new level for each of its tests, so score and sound counts start afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyLevel.h"
#include "game/enemies/MonsterContact.h"
#include "game/enemies/MonsterDeath.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling::testing {
namespace {

using Outcome = MonsterContact::Outcome;
using State = LevelManager::GameStates;

TEST(StompOrHurtTest, TheHerosHeightFormAndBlinkingDecideWhatAContactDoes) {
  // `hurtTimeLeft` above 0 means the hero is blinking after a hit, and a negative `velocityY`
  // means he is falling.
  struct Case {
    const char* what;
    bool stompable, above, invincible;
    float hurtTimeLeft, velocityY;
    bool canHarm;
    Outcome expected;
  };
  // Neighbouring rows differ in few inputs, to show which one tips the result. Above a stompable
  // enemy with time 1 on the blink, velocity 0 gives Nothing and -2 gives Stomped, while a hero
  // who is not blinking stomps even when rising at 3. Star invincibility outranks blinking, and it
  // turns what would hurt the hero into KnockedOff.
  const Case cases[] = {
      {"landing on a stompable enemy", true, true, false, 0, -6, true, Outcome::Stomped},
      {"above it, not falling, not blinking", true, true, false, 0, 3, true, Outcome::Stomped},
      {"above it while blinking, not falling", true, true, false, 1, 0, true, Outcome::Nothing},
      {"above it while blinking, falling", true, true, false, 1, -2, true, Outcome::Stomped},
      {"star-invincible, landing on it", true, true, true, 0, -6, true, Outcome::Stomped},
      {"walking into it", true, false, false, 0, 0, true, Outcome::HeroHurt},
      {"walking into it while blinking", true, false, false, 1, 0, true, Outcome::Nothing},
      {"walking into it star-invincible", true, false, true, 0, 0, true, Outcome::KnockedOff},
      {"landing on a spiky one", false, true, false, 0, -6, true, Outcome::HeroHurt},
      {"landing on a spiky one star-invincible", false, true, true, 0, -6, true, Outcome::KnockedOff},
      {"a spiky one, star-invincible and blinking", false, false, true, 1, 0, true, Outcome::KnockedOff},
      {"an enemy that can no longer harm", false, false, false, 0, 0, false, Outcome::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonsterContact::Decide(c.stompable, c.above, c.invincible, c.hurtTimeLeft, c.velocityY, c.canHarm),
              c.expected)
        << c.what;
}

// A dinosaur and a spiky walker standing still in view, the hero far from both.
class EnemyContactTest : public ::testing::Test {
 public:
  // Public and static because EnemyHurtTest, which does not use this fixture, builds its levels
  // from the same map. MoveSpeed 0 keeps both enemies where they are placed, so the offsets used
  // to aim the hero stay right.
  static LevelMap Map() {
    LevelMap map = LevelMap::OnFloor("..H.........D.....S.....................");
    map.Place('D', "Dinosaur", {LevelMap::Prop("MoveSpeed", "float", 0)}, "Dino");
    map.Place('S', "Spiky", {LevelMap::Prop("MoveSpeed", "float", 0)}, "Spiky");
    return map;
  }

 protected:
  // Drops the hero onto `enemy` from just above its top; frames until something happened.
  void DropOnto(const Monster& enemy) {
    lp::Vector3 at = enemy.body()->transform()->position();
    // At -6 the hero covers about 0.1 a frame, so the gap closes well within the 30 frames the
    // tests allow.
    level.PutHero({at.x, at.y + 1.1f, 0}, {0, -6});
  }
  // Runs the hero into `enemy` along the ground from its right.
  void RunInto(const Monster& enemy) {
    lp::Vector3 at = enemy.body()->transform()->position();
    // The hero starts 0.8 to the right at the enemy's own height and moves left, so this is a side
    // contact and not a landing.
    level.PutHero({at.x + 0.8f, at.y, 0}, {-4, 0});
  }
  int Frames(int count) {
    level.Frames(count);
    return count;
  }

  // Has to be declared before the two references: members are initialised in declaration order,
  // and both enemies are looked up in this level.
  LevelWorld level{Map(), LevelSettings().InPlay()};
  Monster& dino = EnemyNamed(level, "Dino");
  Monster& spiky = EnemyNamed(level, "Spiky");
};

TEST_F(EnemyContactTest, LandingOnAStompableEnemyFlattensItBouncesTheHeroAndScoresWithAFloatingText) {
  DropOnto(dino);
  // The wait is capped at 30 frames, and a result above 0 means the condition came true. ASSERT
  // stops the test here, as the checks below mean nothing without a stomp.
  ASSERT_GT(level.FramesUntil([&] { return dino.isStomped; }, 30), 0);
  EXPECT_TRUE(dino.isDying);
  EXPECT_FALSE(dino.canHarmPlayer);
  EXPECT_TRUE(dino.anim->GetBool("isStomped"));
  // Bounced off in the physics step of this frame, with this frame's gravity since.
  EXPECT_NEAR(level.hero().playerVelocity.y, dino.PlayerBounceForce + level.hero().gravity * LevelWorld::kFrame, 1e-3);
  // The enemy object and its body are separate objects with a layer each, so both have to leave
  // play.
  EXPECT_EQ(dino.gameObject()->layer(), Monster::kOutOfPlayLayer);
  EXPECT_EQ(dino.body()->layer(), Monster::kOutOfPlayLayer);
  EXPECT_TRUE(dino.rb2D->isKinematic());
  EXPECT_EQ(dino.rb2D->velocity(), (lp::Vector2{0, 0}));
  EXPECT_EQ(level.level().scoreObtainedInLevel, dino.KillScoreValue);
  const auto& texts = level.level().scoreEarnedCanvases;
  // Counts the texts that are switched on, so inactive entries in the list do not disturb the
  // result.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](lp::GameObject* t) { return t->activeSelf(); }), 1);
  EXPECT_EQ(level.SoundsPlayed("enemyFlattened"), 1);
  EXPECT_EQ(level.SoundsPlayed("enemyKilled"), 0);
  EXPECT_EQ(level.state(), State::InGame) << "the hero is not hurt";
}

TEST_F(EnemyContactTest, ABlinkingHeroMeetingAnEnemyFromAboveWithoutFallingNeitherStompsNorIsHurt) {
  // Rising past its side with his feet above the marker.
  level.hero().HurtInvincibleTimeLeft = 1;
  lp::Vector3 at = dino.body()->transform()->position();
  // He starts 0.75 to the right and moves left by about 0.4 over the six frames, which brings him
  // over the enemy's side, while the upward 8 keeps him from falling. This plays the table row
  // "above it while blinking, not falling" with real colliders.
  level.PutHero({at.x + 0.75f, at.y + 0.5f, 0}, {-4, 8});
  Frames(6);
  EXPECT_FALSE(dino.isDying);
  EXPECT_EQ(level.state(), State::InGame);
  EXPECT_EQ(level.level().scoreObtainedInLevel, 0);
}

TEST_F(EnemyContactTest, AStarInvincibleHeroFlattensWhatHeLandsOnAndKnocksOffWhatCannotBeStomped) {
  // Set once for both drops, so the invincibility has to last until the spiky enemy has been met
  // as well.
  level.hero().SetInvincible();
  DropOnto(dino);
  ASSERT_GT(level.FramesUntil([&] { return dino.isDying; }, 30), 0);
  EXPECT_TRUE(dino.isStomped) << "flattened, not knocked off";
  EXPECT_EQ(level.SoundsPlayed("enemyFlattened"), 1);

  // PutHero places him anew, so the bounce off the dinosaur has no say in where this second drop
  // starts.
  DropOnto(spiky);
  ASSERT_GT(level.FramesUntil([&] { return spiky.isDying; }, 30), 0);
  EXPECT_FALSE(spiky.isStomped);
  EXPECT_TRUE(spiky.anim->GetBool("isKilled"));
  EXPECT_EQ(level.SoundsPlayed("enemyKilled"), 1);
  // This is where the two deaths differ: a flattened enemy turns kinematic and lies still, while a
  // knocked-off one stays dynamic so that gravity can carry it away.
  EXPECT_FALSE(spiky.rb2D->isKinematic()) << "thrown up to fall through everything";
  EXPECT_FLOAT_EQ(spiky.rb2D->gravityScale(), MonsterDeath::kThrowDownGravityScale);
  EXPECT_EQ(spiky.body()->layer(), Monster::kOutOfPlayLayer);
  // The score runs on through both kills, so the sum also shows that neither was counted twice.
  EXPECT_EQ(level.level().scoreObtainedInLevel, dino.KillScoreValue + spiky.KillScoreValue);
  EXPECT_EQ(level.state(), State::InGame);
}

TEST_F(EnemyContactTest, AStarInvincibleHeroRunningIntoAnEnemyKnocksItOff) {
  level.hero().SetInvincible();
  // The spiky enemy is the stricter choice, since it hurts a hero without the star from the side
  // and from above.
  RunInto(spiky);
  ASSERT_GT(level.FramesUntil([&] { return spiky.isDying; }, 30), 0);
  EXPECT_TRUE(spiky.anim->GetBool("isKilled"));
  EXPECT_GT(spiky.rb2D->velocity().y, 0) << "it jumps up first";
}

TEST(EnemyHurtTest, LandingOnASpikyEnemyOrRunningIntoAnyEnemyHurtsTheHero) {
  struct Case {
    const char* what;
    const char* enemy;
    bool fromAbove;
  };
  for (const Case& c : {Case{"landing on a spiky one", "Spiky", true}, Case{"running into a dinosaur", "Dino", false}}) {
    // A new level for each case, because the hero dies in the first one.
    LevelWorld level(EnemyContactTest::Map(), LevelSettings().InPlay());
    Monster& enemy = EnemyNamed(level, c.enemy);
    lp::Vector3 at = enemy.body()->transform()->position();
    if (c.fromAbove)
      level.PutHero({at.x, at.y + 1.1f, 0}, {0, -6});
    else
      level.PutHero({at.x + 0.8f, at.y, 0}, {-4, 0});
    // Dying is expected because the hero starts in his small form; a big one shrinks instead, as
    // the next test shows.
    EXPECT_GT(level.FramesUntil([&] { return level.state() == State::Dying; }, 30), 0) << c.what;
    EXPECT_FALSE(enemy.isDying) << c.what;
  }
}

TEST_F(EnemyContactTest, ABigHeroRunningIntoAnEnemyShrinksAndBlinksThroughIt) {
  // Set directly, without a power-up, so that the hit has a form to take away.
  level.hero().playerState = PlayerController::PlayerStates::Super;
  RunInto(dino);
  // The freeze marks the start of the shrinking, so the checks below look at the hero in the
  // middle of the change.
  ASSERT_GT(level.FramesUntil([&] { return level.hero().isTransitionFrozen; }, 30), 0);
  EXPECT_EQ(level.hero().playerState, PlayerController::PlayerStates::Super2Normal);
  EXPECT_TRUE(dino.frozen) << "the level stands still while the hero shrinks";
  // The blink time is already running during the change, which is what protects him from the enemy
  // he is still touching.
  EXPECT_GT(level.hero().HurtInvincibleTimeLeft, 0);
  EXPECT_FALSE(dino.isDying);
}

}  // namespace
}  // namespace leapling::testing
