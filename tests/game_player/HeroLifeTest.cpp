// The hero's life beyond motion: hurts and the form change they cause, star power and
// its end, dying, the reborn, the win and the final walk.
#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelWorld.h"
#include "game/enemies/Heart.h"
#include "game/world/MovableWorldObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/AssetPaths.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"

namespace leapling::testing {
namespace {

using lp::Action;
using States = PlayerController::PlayerStates;
using GameStates = LevelManager::GameStates;
constexpr float kFrame = LevelWorld::kFrame;

// Rounds up and adds one frame, so the time has surely passed. With frames of 1/60 s, 0.51 s is
// 30.6 frames, which gives 31 + 1 = 32.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)) + 1; }

// A world object that notes whether the level holds it frozen.
class FrozenProbe : public MovableWorldObject {
  LP_COMPONENT(FrozenProbe)
 public:
  bool frozen = false;
  void Freeze() override { frozen = true; }
  void Unfreeze() override { frozen = false; }
};

// An enemy's body as far as a hurt goes: it hurts the hero whenever a contact with him
// begins while he is neither star-invincible nor blinking.
class Hurter : public lp::Component {
  LP_COMPONENT(Hurter)
 public:
  PlayerController* hero = nullptr;
  // Counts contacts that begin, even those that cannot hurt, so a test can tell a lasting overlap
  // from a new one.
  int contacts = 0;
  void OnTriggerEnter2D(lp::Collider2D* other) override {
    if (!other->gameObject()->CompareTag("Player")) return;
    ++contacts;
    // Checked only as the contact begins: an overlap that outlasts the star power hurts nobody
    // unless it is reported again.
    if (!hero->isInvincible && hero->HurtInvincibleTimeLeft <= 0) hero->GotHit();
  }
};

// The effects run in an animator on the "Sprite" child, apart from hero.anim, which plays the
// body's states.
std::string EffectsState(const LevelWorld& w) {
  return w.hero().gameObject()->FindChild("Sprite")->GetComponent<lp::Animator>()->CurrentStateName();
}

void MakeBig(LevelWorld& w) {
  w.hero().UpgradeToSuper();
  ASSERT_GT(w.FramesUntil([&] { return w.hero().playerState == States::Super; }), 0);
  // One frame more, so that the tests start after the frame in which the change ended.
  w.Frame();
}

TEST(HeroLifeTest, ABigHeroHurtShrinksAtOnceWhileTheLevelStandsStillAndBlinksFromTheChangesEnd) {
  LevelWorld w(LevelSettings().InPlay());
  MakeBig(w);
  PlayerController& hero = w.hero();
  FrozenProbe& probe = *w.world().CreateObject("Probe")->AddComponent<FrozenProbe>();
  // Called between frames, so the checks down to the sound see what the call itself did, before
  // any update.
  hero.GotHit();
  EXPECT_EQ(hero.playerState, States::Super2Normal);
  EXPECT_FLOAT_EQ(hero.boxCol->size().y, hero.smallSizeY) << "the small shape at once";
  EXPECT_FLOAT_EQ(hero.boxColStompBox->size().y, hero.smallSizeY + 0.01f);
  EXPECT_EQ(w.SoundsPlayed("TransitDown"), 1);
  const float timeLeft = w.level().GameSecLeft;
  // Stops short of the change's end: a duration of 0.51 s gives FramesFor 32, so 30 frames run,
  // which is 0.5 s.
  for (int i = 0; i + 2 < FramesFor(hero.TransitDuration); ++i) {
    w.Frame({Action::Right});
    ASSERT_TRUE(probe.frozen) << "frame " << i;
    ASSERT_FALSE(w.level().activatorBoxCol->enabled());
  }
  EXPECT_FLOAT_EQ(w.level().GameSecLeft, timeLeft) << "the clock stood still";
  EXPECT_FLOAT_EQ(hero.HurtInvincibleTimeLeft, hero.HurtInvincibleDuration) << "no blinking counted yet";
  // The loop left only a few frames of the change, so ten are enough; a longer wait would mean it
  // ran late.
  ASSERT_GT(w.FramesUntil([&] { return hero.playerState == States::Normal; }, 10), 0);
  EXPECT_FALSE(probe.frozen);
  EXPECT_TRUE(w.level().GameSecLeftRunning);
  // The body is on layer 9 while he blinks and back on layer 8 once that is over.
  EXPECT_EQ(hero.gameObject()->layer(), 9);
  w.Frame();
  EXPECT_EQ(EffectsState(w), "hero_fx_blinking");
  // Together with the frame above, this is one frame less than the blinking time rounded up, so he
  // must still blink. The four frames below carry him past its end.
  w.Frames(FramesFor(hero.HurtInvincibleDuration) - 3);
  EXPECT_EQ(hero.gameObject()->layer(), 9) << "blinking counts from the end of the change";
  w.Frames(4);
  EXPECT_EQ(hero.gameObject()->layer(), 8);
  EXPECT_EQ(EffectsState(w), "hero_fx_plain");
}

TEST(HeroLifeTest, StarPowerShortAtOnceWarnsOfItsEndInTheFirstFrame) {
  LevelWorld w(LevelSettings().InPlay());
  w.hero().InvincibleDuration = 1.5f;
  // The call alone does not set the ending flag; the first frame's update does, and the animator's
  // state follows a frame later.
  w.hero().SetInvincible();
  EXPECT_FALSE(w.hero().isInvincibleEnding);
  w.Frame();
  EXPECT_TRUE(w.hero().isInvincibleEnding);
  EXPECT_TRUE(w.AnimBool("isInvincibleEnding"));
  w.Frame();
  EXPECT_EQ(EffectsState(w), "hero_fx_invincible_ending");
}

TEST(HeroLifeTest, WhenStarPowerEndsAnEnemyStillOverlappingTouchesTheHeroAnewAndHurtsHim) {
  LevelWorld w(LevelSettings().InPlay());
  PlayerController& hero = w.hero();
  // After the 30 frames below about 2 s are left, still too much for the warning, so the plain
  // star effect is expected.
  hero.InvincibleDuration = 2.5f;
  hero.SetInvincible();
  w.Frames(30);
  EXPECT_EQ(EffectsState(w), "hero_fx_invincible");
  lp::GameObject* enemy = w.world().CreateObject("Enemy");
  enemy->SetLayer(12);
  enemy->transform()->SetPosition(hero.transform()->position());
  enemy->AddComponent<lp::BoxCollider2D>()->SetSize({1, 1});
  // As a trigger it reports the overlap through OnTriggerEnter2D without pushing the hero away.
  enemy->GetComponent<lp::BoxCollider2D>()->SetIsTrigger(true);
  Hurter& hurter = *enemy->AddComponent<Hurter>();
  hurter.hero = &hero;
  w.Frames(10);
  ASSERT_EQ(hurter.contacts, 1);
  EXPECT_EQ(w.state(), GameStates::InGame) << "star power: no hurt";
  ASSERT_GT(w.FramesUntil([&] { return !hero.isInvincible; }), 0);
  // Neither body is moved by the test, so a second contact can come only from the overlap being
  // started over when the star power ends.
  w.Frames(3);
  EXPECT_EQ(hurter.contacts, 2) << "the overlap began anew";
  // He was never made big, so the hurt kills him instead of shrinking him.
  EXPECT_EQ(w.state(), GameStates::Dying);
}

// A pit with a killer zone one tile deep below it.
const std::vector<std::string> kPit = {
    "............", "..H.........", "#####..#####", "............", ".....KK.....", "............",
    "............", "............",
};

TEST(HeroLifeTest, ADeathJumpThroughTheKillerZoneAgainDiesOnce) {
  LevelMap map(kPit);
  map.Place('K', "Player_Killer");
  LevelWorld w(map, LevelSettings().InPlay());
  // Right is never let go, so he walks off the edge into the gap above the killer tiles.
  w.Frame({Action::Right});
  ASSERT_GT(w.FramesUntil([&] { return w.hero().isDying; }), 0);
  const float killedAt = w.heroPosition().y;
  ASSERT_GT(w.FramesUntil([&] { return w.heroPosition().y > killedAt + 1.5f; }), 0) << "the death jump";
  // The zone is one tile deep, so two units below the place of death he has passed through all of
  // it a second time.
  ASSERT_GT(w.FramesUntil([&] { return w.heroPosition().y < killedAt - 2; }), 0) << "and the fall through the zone";
  // A second death would play the sound again.
  EXPECT_EQ(w.SoundsPlayed("playerDies"), 1);
  EXPECT_EQ(w.state(), GameStates::Dying);
}

TEST(HeroLifeTest, ABigHeroDiesBigAndComesBackSmallBlinkingWithTheShootButtonHidden) {
  LevelWorld w(LevelSettings().InPlay());
  MakeBig(w);
  PlayerController& hero = w.hero();
  EXPECT_TRUE(w.level().shootButton->interactable);
  // Right goes down before the death and stays down, so the reborn has a running hero to reset.
  w.Frame({Action::Right});
  hero.Starts_Dying();
  w.Frames(2);
  EXPECT_EQ(hero.anim->CurrentStateName(), "player_defaultskin_super_dying");
  // Body, stomp box and foot trigger all move to layer 16, so a new child with a collider needs
  // the same care.
  EXPECT_EQ(hero.gameObject()->layer(), 16);
  EXPECT_EQ(hero.stompBox->layer(), 16);
  EXPECT_EQ(hero.gameObject()->FindChild("FootTrigger")->layer(), 16);

  hero.Reborn();
  EXPECT_EQ(hero.playerState, States::Normal);
  EXPECT_FLOAT_EQ(hero.boxCol->size().y, hero.smallSizeY);
  EXPECT_FALSE(w.level().shootButton->interactable);
  // Cleared although the key is still down.
  EXPECT_FALSE(hero.isMoveRight);
  EXPECT_EQ(hero.gameObject()->layer(), 9);
  // The stomp box goes back to a layer of its own, 10, and not to the body's 9.
  EXPECT_EQ(hero.stompBox->layer(), 10);
  EXPECT_EQ(hero.playerVelocity, (lp::Vector2{0, 0}));
  w.level().gameState = GameStates::InGame;  // as the level's reborn puts it
  // Without this release the held key would set him running again, and the resting state below
  // would not be reached.
  w.Frame({}, {Action::Right});
  w.Frames(3);
  EXPECT_EQ(hero.anim->CurrentStateName(), "player_defaultskin_normal_resting");
  EXPECT_EQ(EffectsState(w), "hero_fx_blinking");
}

TEST(HeroLifeTest, AtAWinTheHeroStandsCheeringWithHisCollidersOffAndHisStarPowerGone) {
  LevelWorld w(LevelSettings().InPlay());
  PlayerController& hero = w.hero();
  // Given first, so that the win has star power to take away.
  hero.SetInvincible();
  hero.Won();
  w.Frames(2);
  EXPECT_TRUE(hero.isWonFrozen);
  EXPECT_FALSE(hero.boxCol->enabled());
  EXPECT_FALSE(hero.boxColStompBox->enabled());
  EXPECT_FALSE(hero.isInvincible);
  EXPECT_EQ(hero.anim->GetFloat("walkSpeed"), 0.f);
  EXPECT_EQ(hero.anim->CurrentStateName(), "player_defaultskin_normal_won");
  EXPECT_EQ(EffectsState(w), "hero_fx_plain");
}

// The last level's closing walk, with a stop marker and a heart of the test's own.
class FinalWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root and the controller file must be there before SetController asks for "test/Heart"
    // below.
    lp::AssetPaths::AddRoot(w.dataFolder().path());
    w.dataFolder().Write("scenes/animations/test/Heart.controller.json",
                         R"({"parameters": {"isPlay": false}, "states": [{"name": "waiting"}]})");
    lp::GameObject* heartObject = w.world().CreateObject("Heart");
    heartObject->AddComponent<lp::Animator>()->SetController("test/Heart");
    heart = heartObject->AddComponent<Heart>();
    hero().heart = heart;
    hero().stopPos = w.world().CreateObject("StopHere");
  }
  PlayerController& hero() { return w.hero(); }
  // The final boss has fallen.
  void BossFalls() {
    // The state is set before the freeze, since the test stands in for the level here.
    w.level().gameState = GameStates::WonScreen;
    hero().FinalFreeze();
  }
  // The arrival sets isPlay on the heart's animator. The test's controller has a single state and
  // no transitions, so the flag is all there is to read.
  bool Walked() const { return heart->anim->GetBool("isPlay"); }

  // Built before SetUp runs, which already needs its data folder and hero. The 80 tiles leave room
  // for the walk.
  LevelWorld w{LevelMap::Flat(80), LevelSettings().InPlay()};
  Heart* heart = nullptr;
};

TEST_F(FinalWalkTest, TheHeroHopsStandsAndWalksToTheMarkerWhereTheHeartPlays) {
  hero().stopPos->transform()->SetPosition({12, 1, 0});
  BossFalls();
  EXPECT_TRUE(hero().isWonFrozen);
  // The hop is given by the call itself; no frame has run yet.
  EXPECT_FLOAT_EQ(hero().playerVelocity.y, 4);
  w.Frame();
  EXPECT_FALSE(w.level().isFinalLerping) << "standing left of the follow line, the slide ends at once";
  EXPECT_TRUE(hero().isFinalwalking);
  EXPECT_TRUE(w.level().cameraMovable);
  ASSERT_GT(w.FramesUntil([&] { return !hero().isFinalwalking; }), 0);
  EXPECT_GE(hero().transform()->position().x, 12.f);
  // Arrival is noticed frame by frame, so he may pass the marker by part of a step, but by less
  // than 0.2.
  EXPECT_LT(hero().transform()->position().x, 12.2f);
  EXPECT_TRUE(Walked());
  EXPECT_EQ(w.SoundsPlayed("balloon"), 1);
  EXPECT_EQ(hero().anim->speed(), 0.f);
  EXPECT_FALSE(hero().isMoveRight);
}

TEST_F(FinalWalkTest, TheCameraSlidesOnFirstWhenTheHeroStandsPastTheFollowLine) {
  w.level().cameraMovable = false;  // as in the boss fight before
  hero().transform()->SetPosition({17, 1, 0});
  hero().stopPos->transform()->SetPosition({20, 1, 0});
  w.Frame();
  BossFalls();
  const float cameraX = w.cameraPosition().x;
  // The way is 17 - 8.4 = 8.6 units at 0.25 a frame, so about 35 frames, well over the ten asked
  // for.
  int slide = w.FramesUntil([&] { return !w.level().isFinalLerping; });
  ASSERT_GT(slide, 10);
  EXPECT_FALSE(Walked());
  // One step of 15 / 60 = 0.25 is added because the slide ends on the first frame past its goal.
  EXPECT_NEAR(w.cameraPosition().x - cameraX, (17 - 8.4f) + 0.25f, 0.3f) << "at 15 units a second";
  ASSERT_GT(w.FramesUntil([&] { return Walked(); }), 0);
}

TEST_F(FinalWalkTest, AWalkThatEndedBeforeTheStandIsOverIsNotWalkedAgain) {
  hero().stopPos->transform()->SetPosition({3.5f, 1, 0});
  // The stand lasts 2 s, or 120 frames, while the walk must end within 60, so the arrival comes
  // first.
  hero().finalFreezeDur = 2;
  BossFalls();
  ASSERT_GT(w.FramesUntil([&] { return Walked(); }, 60), 0);
  // Runs past the end of the stand, the moment at which a second walk could start and play the
  // sound again.
  w.Frames(FramesFor(2));
  EXPECT_EQ(w.SoundsPlayed("balloon"), 1);
  EXPECT_FALSE(hero().isFinalwalking);
}

}  // namespace
}  // namespace leapling::testing
