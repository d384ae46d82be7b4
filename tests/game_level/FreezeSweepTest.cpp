/*
 * Checks which objects the level controller's freeze sweeps reach, in which order, and whether
 * they switch the activation area's collider. Stub monsters and world objects write to one shared
 * log when a sweep calls them, and a test compares the log and clears it between steps. One test
 * overlaps a pause with the hero's form change to show that the objects are frozen and released
 * once, not twice. The shoot button's locked look is checked separately, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LevelWorld.h"
#include "game/enemies/Monster.h"
#include "game/player/PlayerController.h"
#include "game/world/MovableWorldObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;

// Records, in one shared log, which sweep reached which object.
std::vector<std::string>* sweepLog = nullptr;

// Both overrides of the sweep calls write through sweepLog without a check, so the log has to be
// set before any sweep can reach this component.
class LoggingMonster : public Monster {
  LP_COMPONENT(LoggingMonster)
 public:
  // A stand-in without an enemy's parts: it skips the real enemy's creation and frame.
  void Initialization() override {}
  void Update() override {}
  void Freeze() override { sweepLog->push_back("monster freeze"); }
  void Unfreeze() override { sweepLog->push_back("monster unfreeze"); }
};

// Keeps the rest of the world object's behaviour and replaces only the two calls a sweep makes.
class LoggingObject : public MovableWorldObject {
  LP_COMPONENT(LoggingObject)
 public:
  void Freeze() override { sweepLog->push_back("object freeze"); }
  void Unfreeze() override { sweepLog->push_back("object unfreeze"); }
};

class FreezeSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointer aims at a member of this fixture, so TearDown clears it before the log goes
    // away.
    sweepLog = &log;
    // Created after the first frame of play, so that only the sweeps under test reach them.
    ASSERT_GT(level.PlayUntilInGame(), 0);
    lp::GameObject* body = level.world().CreateObject("EnemyBody");
    level.world().CreateObject("Enemy", body)->AddComponent<LoggingMonster>();
    level.world().CreateObject("Block")->AddComponent<LoggingObject>();
    // Switched off only after its component is added. It has the same component as the active
    // block, so a sweep that reached it would add a second object entry and break the exact lists
    // in the tests.
    lp::GameObject* off = level.world().CreateObject("SwitchedOffBlock");
    off->AddComponent<LoggingObject>();
    off->SetActive(false);
  }
  void TearDown() override { sweepLog = nullptr; }

  bool ActivatorOn() const { return level.level().activatorBoxCol->enabled(); }

  std::vector<std::string> log;
  // Declared after the log, so it is destroyed first, while the log still exists.
  LevelWorld level{LevelSettings().Seconds(120)};
};

TEST_F(FreezeSweepTest, EnemiesFreezeBeforeWorldObjectsAndInactiveObjectsAreSkipped) {
  level.level().FreezeAllObjectsPause();
  EXPECT_EQ(log, (std::vector<std::string>{"monster freeze", "object freeze"}));
  EXPECT_FALSE(ActivatorOn());
  log.clear();
  level.level().UnfreezeAllObjectsPause();
  EXPECT_EQ(log, (std::vector<std::string>{"monster unfreeze", "object unfreeze"}));
  EXPECT_TRUE(ActivatorOn());
}

TEST_F(FreezeSweepTest, TheEndOfLevelSweepsLeaveTheActivationAreaAlone) {
  // The second sweep reaches the same objects again, which gives four entries: a sweep does not
  // remember what is already frozen.
  level.level().FreezeAllObjectsLost();
  level.level().FreezeAllObjectsWon();
  EXPECT_EQ(log, (std::vector<std::string>{"monster freeze", "object freeze", "monster freeze", "object freeze"}));
  EXPECT_TRUE(ActivatorOn());
}

TEST_F(FreezeSweepTest, APauseDuringAFormChangeLeavesTheLevelFrozenUntilTheChangeEnds) {
  PlayerController& hero = *level.level().player;
  // The three seconds have to cover the pause fading in, the resume and the return to play;
  // otherwise the change would end early and the later checks would see its release.
  hero.TransitDuration = 3;  // outlasts the pause and the way back
  hero.UpgradeToSuper();
  ASSERT_TRUE(hero.isTransitionFrozen);
  EXPECT_EQ(log, (std::vector<std::string>{"monster freeze", "object freeze"}));
  EXPECT_FALSE(ActivatorOn());
  log.clear();

  level.Frame({lp::Key::Escape});
  ASSERT_EQ(level.state(), State::PausedScreen);
  EXPECT_TRUE(log.empty()) << "the form change froze everything already";
  // The second Escape resumes the level, so it has to wait until the pause has finished coming in.
  ASSERT_GT(level.FramesUntil([&] { return level.level().pauseCompleted; }), 0);
  level.Frame({lp::Key::Escape});
  // Also serves to wait for the resume, since it steps until the state is InGame again.
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_TRUE(level.level().GameSecLeftRunning) << "the level timer counts from the resume on";
  ASSERT_TRUE(hero.isTransitionFrozen);
  EXPECT_TRUE(log.empty()) << "the resume leaves the rest frozen while the form change runs";
  EXPECT_FALSE(ActivatorOn());
  // The end of the form change does the one release, so each object is logged once although two
  // causes had frozen the level.
  ASSERT_GT(level.FramesUntil([&] { return !hero.isTransitionFrozen; }), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"monster unfreeze", "object unfreeze"}));
  EXPECT_TRUE(ActivatorOn());
}

// The level starts with a small hero, so one frame is enough to see the locked look.
// ShowShootButton is called directly, without the hero growing, and has to change the alpha and
// the interactable flag together.
TEST(ShootButtonTest, TheShootButtonIsFadedAndLockedWhileTheHeroIsSmall) {
  LevelWorld level;
  level.Frame();
  const LevelManager& lm = level.level();
  ASSERT_NE(lm.shootImage, nullptr);
  EXPECT_FLOAT_EQ(lm.shootImage->color.a, 0.4f);
  EXPECT_FALSE(lm.shootButton->interactable);
  level.level().ShowShootButton();
  EXPECT_FLOAT_EQ(lm.shootImage->color.a, 1.f);
  EXPECT_TRUE(lm.shootButton->interactable);
  EXPECT_FLOAT_EQ(lm.shootColor.a, 1.f) << "the colour given last is kept";
}

}  // namespace
}  // namespace leapling::testing
