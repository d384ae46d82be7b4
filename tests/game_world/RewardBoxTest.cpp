/*
 * Checks what a reward box gives for each knock and when it stops giving. A coin box pays until
 * its knocks or its time are used up, while a power-up box releases one item. Most tests build a
 * level from OneBox and CoinBox and knock with Knock, which also waits for the hero's knock timer;
 * those that look at the timer, or at the moment of the knock, call JumpUnder directly. Payment is
 * read from the level's coin and score counters, the sounds, and the box's own pool of flying
 * coins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BlockLevel.h"
#include "game/world/FlyingCoin.h"
#include "game/world/InvincibleFood.h"
#include "game/world/RewardBox.h"
#include "game/world/TransformFood.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;
using nlohmann::json;

int ActiveTexts(const LevelWorld& level) {
  const auto& texts = level.level().scoreEarnedCanvases;
  return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](lp::GameObject* t) { return t->activeSelf(); }));
}

// The flying coins are created once and reused; an active one is in the air and an inactive one is
// free for the next knock.
int FlyingCoinsShown(const RewardBox& box) {
  return static_cast<int>(
      std::count_if(box.flyingCoins.begin(), box.flyingCoins.end(), [](lp::GameObject* c) { return c->activeSelf(); }));
}

// One reward box over the hero's start, set by `properties`.
LevelMap OneBox(json properties) {
  LevelMap map = BlockMap("....B...................................", "..H.....................................");
  map.Place('B', "RewardBox", std::move(properties), "Box");
  return map;
}

// A knock count and a time limit together: payment ends with whichever is used up first.
json CoinBox(int knocks, float seconds) {
  return {LevelMap::Prop("rewardtype", "string", "Coin"), LevelMap::Prop("knocksLeft", "int", knocks),
          LevelMap::Prop("ExpiryDuration", "float", seconds)};
}

// Knocks the box named "Box" and waits for the hero's knock timer; the coins counted.
int Knock(LevelWorld& level) {
  // An ASSERT cannot be used in a function that returns a value, so a failed jump is recorded and
  // the test goes on. The result is the level's total so far, not the coins of this one knock.
  EXPECT_GT(JumpUnder(level, "Box"), 0);
  WaitForKnockTimer(level);
  return level.level().coinsObtainedThisLevel;
}

TEST(RewardBoxTest, ACoinBoxPaysACoinAKnockAndAfterItsTimeHasRunOutOneLast) {
  LevelWorld level(OneBox(CoinBox(10, 4)), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  // The box asks to be left out of the update pass while it has no time to count, so this has to
  // change with expiryRunning.
  const auto inUpdatePass = [&] { return !box.PassSkipped(lp::Component::kUpdatePass); };
  EXPECT_FALSE(box.expiryRunning);
  EXPECT_FALSE(inUpdatePass()) << "a box whose time does not run costs no visit a frame";
  EXPECT_EQ(Knock(level), 1);
  EXPECT_TRUE(box.expiryRunning) << "the time starts at the first knock";
  EXPECT_TRUE(inUpdatePass());
  EXPECT_EQ(level.level().scoreObtainedInLevel, box.CoinScoreValue);
  EXPECT_EQ(ActiveTexts(level), 1) << "each coin paid shows its points";
  EXPECT_EQ(level.SoundsPlayed("coinEarned"), 1);
  EXPECT_EQ(FlyingCoinsShown(box), 1);
  EXPECT_FALSE(box.expired);
  EXPECT_EQ(Knock(level), 2);
  EXPECT_EQ(Knock(level), 3);
  // Four seconds are 240 frames, so the limit of 600 leaves plenty of room. Running out of time
  // does not exhaust the box yet; that happens at the next knock.
  level.FramesUntil([&] { return box.secondsFromExpiry <= 0; }, 600);
  EXPECT_FALSE(inUpdatePass()) << "its time has run out";
  // Ten knocks less the three paid so far. The box is therefore ended by its time and not by its
  // count.
  EXPECT_EQ(box.knocksLeft, 7);
  EXPECT_EQ(Knock(level), 4) << "the knock after the time pays once more";
  EXPECT_TRUE(box.expired);
  EXPECT_TRUE(BodyAnimator(level, "Box").GetBool("isExhausted"));
  EXPECT_EQ(Knock(level), 4) << "and then nothing";
  EXPECT_EQ(level.SoundsPlayed("coinEarned"), 4);
}

TEST(RewardBoxTest, WithNoTimeACoinBoxPaysOneCoinAndIsExhausted) {
  LevelWorld level(OneBox(CoinBox(10, 0)), LevelSettings().InPlay());
  // With a duration of 0 the time is already over at the first knock, which is then also the last
  // one that pays, although nine knocks remain.
  EXPECT_EQ(Knock(level), 1);
  EXPECT_TRUE(BoxNamed(level, "Box").expired);
  EXPECT_EQ(Knock(level), 1);
}

TEST(RewardBoxTest, TheCoinBoxsTimeStandsBeforeItsFirstKnockDuringAPauseAndWhileTheHeroChangesForm) {
  LevelWorld level(OneBox(CoinBox(10, 4)), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  level.Frames(60);
  // Before the first knock the remaining time is 0, the same value as after it has run out;
  // expiryRunning and expired tell the two apart.
  EXPECT_FLOAT_EQ(box.secondsFromExpiry, 0) << "not started";
  Knock(level);
  // The time is running by now, so the value is noted just before the pause and has to be the same
  // one second later.
  float left = box.secondsFromExpiry;
  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  level.Frames(60);
  EXPECT_FLOAT_EQ(box.secondsFromExpiry, left);
  level.Frame({lp::Key::Escape});
  level.FramesUntil([&] { return level.level().pauseCompleted; });
  level.Frame({lp::Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
  // Read again, because some time may have run since play resumed.
  left = box.secondsFromExpiry;
  // A change lasting one second keeps the 30 frames below, half a second, entirely inside it.
  level.hero().TransitDuration = 1;
  level.hero().UpgradeToSuper();
  level.Frames(30);
  EXPECT_FLOAT_EQ(box.secondsFromExpiry, left);
  level.FramesUntil([&] { return !level.hero().isTransitionFrozen; });
  level.Frames(30);
  // Thirty frames take about 0.5 off the time; asking for more than 0.4 allows for a frame or two
  // at the edges.
  EXPECT_LT(box.secondsFromExpiry, left - 0.4f) << "it runs again after the change";
}

TEST(RewardBoxTest, AHiddenBoxShowsItselfAndPaysOnItsFirstKnock) {
  json settings = CoinBox(3, 4);
  // The appearance is what makes the box hidden; 12 selects the castle look checked below.
  settings.push_back(LevelMap::Prop("appearance", "int", 12));
  LevelWorld level(OneBox(settings), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  lp::Animator& body = BodyAnimator(level, "Box");
  EXPECT_TRUE(box.isHidden);
  EXPECT_EQ(body.CurrentStateName(), "rewardbox_hidden_castle");
  EXPECT_FALSE(body.GetBool("isActive"));
  // The knock that reveals the box also pays, so no knock is lost on finding it.
  EXPECT_EQ(Knock(level), 1);
  EXPECT_FALSE(box.isHidden);
  EXPECT_TRUE(body.GetBool("isActive"));
  EXPECT_EQ(body.CurrentStateName(), "rewardbox_A_active") << "a live box once its bump is over";
}

TEST(RewardBoxTest, AnExhaustedBoxGivesNoSoundNoBumpAndLeavesTheKnockTimerAlone) {
  // With a single knock to give, the first one both pays and exhausts the box, long before its
  // four seconds are over.
  LevelWorld level(OneBox(CoinBox(1, 4)), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  Knock(level);
  ASSERT_TRUE(box.expired);
  // The first knock's bump has to be finished, or its isJump flag would be mistaken for a bump
  // caused by the second jump.
  level.Frames(30);
  lp::Animator& body = BodyAnimator(level, "Box");
  ASSERT_FALSE(body.GetBool("isJump"));
  ASSERT_GT(JumpUnder(level, "Box"), 0);
  EXPECT_FALSE(body.GetBool("isJump"));
  EXPECT_EQ(level.SoundsPlayed("coinEarned"), 1);
  EXPECT_EQ(level.SoundsPlayed("brickBumped"), 0);
  // The timer ran out inside Knock, so a value above 0 here could only come from the exhausted
  // box.
  EXPECT_LE(level.hero().CannotKnockBlockTimeLeft, 0);
  EXPECT_EQ(body.CurrentStateName(), "rewardbox_exhausted");
}

TEST(RewardBoxTest, ABoxWithNothingToPayOrOfNoKnownRewardOnlyShowsItselfAndTakesTheKnockTimer) {
  struct Case {
    const char* what;
    int knocks;
    int rewardType;
  };
  for (Case c : {Case{"a coin box with no coins left", 0, 1}, Case{"a box of no known reward", 5, 7}}) {
    json settings = CoinBox(c.knocks, 4);
    settings.push_back(LevelMap::Prop("appearance", "int", 10));
    LevelWorld level(OneBox(settings), LevelSettings().InPlay());
    RewardBox& box = BoxNamed(level, "Box");
    // The type is set on the component after the level is built, which allows a number that stands
    // for no reward. The first case keeps the coin type and has no knocks left instead.
    box.rewardtype = static_cast<RewardBox::RewardType>(c.rewardType);
    // JumpUnder is used rather than Knock, which would wait until the timer checked below had run
    // out.
    ASSERT_GT(JumpUnder(level, "Box"), 0);
    EXPECT_FALSE(box.isHidden) << c.what;
    EXPECT_GT(level.hero().CannotKnockBlockTimeLeft, 0) << c.what;
    // The box is not marked as expired, because that happens only along with a payment.
    EXPECT_FALSE(box.expired) << c.what;
    EXPECT_EQ(level.level().coinsObtainedThisLevel, 0) << c.what;
    EXPECT_EQ(level.SoundsPlayed("coinEarned"), 0) << c.what;
  }
}

TEST(RewardBoxTest, WithEveryFlyingCoinInTheAirACoinStillCountsAndScoresButNoneIsShown) {
  json settings = CoinBox(5, 4);
  // A pool of one coin, so that a second knock finds none free.
  settings.push_back(LevelMap::Prop("flyingCoinsCount", "int", 1));
  LevelWorld level(OneBox(settings), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  ASSERT_EQ(box.flyingCoins.size(), 1u);
  // Set before the first knock, since a coin takes its flight time when it is sent up.
  box.flyingCoins[0]->GetComponent<FlyingCoin>()->destroyTime = 3;  // outlasts two knocks
  Knock(level);
  ASSERT_EQ(FlyingCoinsShown(box), 1);
  lp::Vector3 flying = box.flyingCoins[0]->transform()->position();
  EXPECT_EQ(Knock(level), 2) << "within the first coin's flight";
  EXPECT_EQ(level.level().scoreObtainedInLevel, 2 * box.CoinScoreValue);
  EXPECT_EQ(FlyingCoinsShown(box), 1);
  // A coin sent again would start over; the one in flight has to keep its place and its remaining
  // time.
  EXPECT_EQ(box.flyingCoins[0]->transform()->position(), flying) << "the flying one was not sent again";
  // Up to 240 frames, four seconds, which is more than the three seconds of flight.
  level.FramesUntil([&] { return FlyingCoinsShown(box) == 0; }, 240);
  EXPECT_EQ(FlyingCoinsShown(box), 0) << "back in the pool after its time";
}

TEST(RewardBoxTest, APowerUpBoxReleasesItsItemRisingOnItsFirstKnockAndIsExhausted) {
  for (bool growth : {true, false}) {
    SCOPED_TRACE(growth ? "growth item" : "invincibility item");
    LevelWorld level(OneBox({LevelMap::Prop("rewardtype", "string", growth ? "TransformFood" : "Invincible")}),
                     LevelSettings().InPlay());
    level.hero().playerState = PlayerController::PlayerStates::Super;  // the box does not look at the form
    ASSERT_GT(JumpUnder(level, "Box"), 0);
    // One knock is enough to exhaust a power-up box; neither a knock count nor a time was set for
    // it.
    EXPECT_TRUE(BoxNamed(level, "Box").expired);
    EXPECT_EQ(level.SoundsPlayed("collectableAppears"), 1);
    lp::GameObject& item = level.Object(growth ? "TransformFood" : "InvincibleFood");
    EXPECT_TRUE(growth ? item.GetComponentInChildren<TransformFood>()->Appearing
                       : item.GetComponentInChildren<InvincibleFood>()->Appearing);
    // At the spawn point, the middle of the box at rest (the bump has lifted the box since).
    EXPECT_EQ(item.transform()->position(), (level.Object("Box").transform()->position() + lp::Vector3{0, 0.5f, 0}));
    WaitForKnockTimer(level);
    // Knock returns the coins of the level, so 0 shows that the exhausted box does not fall back
    // to paying coins.
    EXPECT_EQ(Knock(level), 0);
    EXPECT_EQ(level.SoundsPlayed("collectableAppears"), 1) << "one item per box";
  }
}

TEST(RewardBoxTest, TheCoinsACoinBoxCanPayCountTowardTheLevelFromItsCreation) {
  LevelMap map = BlockMap("....A...B...C...........................", "..H...........o.o.......................");
  map.Place('A', "RewardBox", CoinBox(10, 4), "Coins");
  map.Place('B', "RewardBox", CoinBox(1, 4), "Coin");
  map.Place('C', "RewardBox", {LevelMap::Prop("rewardtype", "string", "TransformFood")}, "Growth");
  // One call places an object on every cell marked o, which makes two coins here.
  map.Place('o', "CollectableCoin");
  LevelWorld level(map);
  // Ten and one from the coin boxes and two loose coins make 13; the growth box adds nothing. The
  // sum is complete before play starts, and the label shows it padded to three digits.
  EXPECT_EQ(LevelManager::coinsThisLevel, 10 + 1 + 2);
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_EQ(LevelWorld::Label(level.level().coinsAvailableText), "013");
}

TEST(RewardBoxTest, AFrozenBoxCannotBeKnocked) {
  LevelWorld level(OneBox(CoinBox(3, 4)), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  box.Freeze();
  EXPECT_FALSE(box.boxCol->enabled());
  EXPECT_FLOAT_EQ(box.parentAnim->speed(), 0);
  // The box is not solid while frozen, so the jump ends at its own top. It still returns a
  // positive count of frames, and only the coins show that no knock was taken.
  ASSERT_GT(JumpUnder(level, "Box"), 0);
  EXPECT_EQ(level.level().coinsObtainedThisLevel, 0);
  box.Unfreeze();
  EXPECT_TRUE(box.boxCol->enabled());
}

TEST(FlyingCoinTest, AFlyingCoinsTimeFollowsThePlayAndTheHerosFormNotItsOwnFreeze) {
  LevelWorld level(OneBox(CoinBox(3, 4)), LevelSettings().InPlay());
  RewardBox& box = BoxNamed(level, "Box");
  Knock(level);
  FlyingCoin& coin = *box.flyingCoins[0]->GetComponent<FlyingCoin>();
  // Knock has used up part of the flight while waiting for the timer, so the time is set back to
  // its full length before it is measured.
  coin.SetDestroyTimeLeft();
  coin.Freeze();
  level.Frames(6);
  // Six frames at 60 a second are 0.1 seconds. The freeze stops only the animation, not the
  // countdown.
  EXPECT_NEAR(coin.destroyTimeLeft, coin.destroyTime - 0.1f, 1e-4) << "frozen, its time still runs in play";
  EXPECT_FLOAT_EQ(coin.anim->speed(), 0);
  level.hero().isTransitionFrozen = true;
  level.Frames(6);
  EXPECT_NEAR(coin.destroyTimeLeft, coin.destroyTime - 0.1f, 1e-4) << "but stands while the hero changes form";
  level.hero().isTransitionFrozen = false;
  // With the flag cleared the countdown goes on, and the coin returns to the pool although it was
  // never unfrozen.
  EXPECT_GT(level.FramesUntil([&] { return !box.flyingCoins[0]->activeSelf(); }, 60), 0);
}

}  // namespace
}  // namespace leapling::testing
