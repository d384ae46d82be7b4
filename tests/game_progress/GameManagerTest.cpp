/*
 * Checks the player's saved progress at three levels: the fields of the live GameManager, the
 * shared key-value store in memory, and the file that a later start would read. A GameManager
 * reads its values from the store when it is created, so a test has to prepare the file first. The
 * remaining tests cover which copy counts as a world's instance across scene loads, destruction
 * and several worlds, and calling operations by name.
 */
#include "game/progress/GameManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "game/progress/ProgressComponents.h"
#include "game/services/AdManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/store/KeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::TemporaryFolder;

using lp::KeyValueStore;
using leapling::GameManager;

// Members are destroyed in reverse order, so the world goes before the folder that holds the store
// file. The path is built from the folder and must stay declared after it.
class GameManagerTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  std::string storePath = (folder / "progress.store");
  lp::World world;

  void SetUp() override { KeyValueStore::Shared().Open(storePath); }
  // Runs before the folder is removed, so pending values of the shared store are still written to
  // an existing path.
  void TearDown() override { KeyValueStore::Shared().Flush(); }

  // A previous run's store file, read when the next GameManager is created.
  void StoreOnDisk(const std::string& lines) {
    // The store is opened again after the file is written, so that the shared store takes up the
    // new content. This has to happen before a GameManager is created.
    TemporaryFolder::WriteFile(storePath, "# leapling key-value store 1\n" + lines);
    KeyValueStore::Shared().Open(storePath);
  }

  GameManager* Create(const std::string& objectName = "GameManager") {
    return world.CreateObject(objectName)->AddComponent<GameManager>();
  }

  // What the next start of the program would find.
  std::optional<int> OnDisk(const std::string& key) {
    // A second store object reads the file alone and cannot see values still waiting in the shared
    // one. An absent key gives an empty result, which keeps it apart from a stored 0.
    KeyValueStore fresh;
    fresh.Open(storePath);
    if (!fresh.HasKey(key)) return std::nullopt;
    return fresh.GetInt(key, 0);
  }
};

TEST_F(GameManagerTest, FreshInstallationStartsWithTheDefaults) {
  GameManager* gm = Create();
  EXPECT_EQ(gm->levelsUnlocked, 1);
  EXPECT_EQ(gm->gemsOwned, 5);
  EXPECT_FALSE(gm->superPlayer);
  EXPECT_TRUE(gm->IsSoundEnabled);
  EXPECT_FALSE(gm->playerRated);
  EXPECT_FALSE(gm->playerRatedAgain);
  EXPECT_FALSE(gm->viewedComic);
  EXPECT_FALSE(gm->viewedTutorial);
  // Levels -1, 0 and 101 lie outside the stored slots 1 to 100 and must answer 0 like a level that
  // was never won.
  for (int level = -1; level <= 101; ++level) EXPECT_EQ(gm->GetStarsLevel(level), 0) << level;
  EXPECT_FALSE(KeyValueStore::Shared().isDirty()) << "reading writes nothing";
}

TEST_F(GameManagerTest, CreationReadsEveryStoredValue) {
  // The values differ from the defaults, so a field that was not read would show. The 7 and the -1
  // test that any non-zero number counts as true.
  StoreOnDisk(
      "levelsUnlocked=12\ngemsOwned=230\nsuperPlayer=7\nIsSoundEnabled=0\nplayerRated=1\n"
      "playerRatedAgain=1\nviewedComic=1\nviewedTutorial=-1\nstarsLevel_1=3\nstarsLevel_61=1\n"
      "starsLevel_100=2\n");
  GameManager* gm = Create();
  EXPECT_EQ(gm->levelsUnlocked, 12);
  EXPECT_EQ(gm->gemsOwned, 230);
  EXPECT_TRUE(gm->superPlayer) << "any non-zero integer is true";
  EXPECT_FALSE(gm->IsSoundEnabled);
  EXPECT_TRUE(gm->playerRated);
  EXPECT_TRUE(gm->playerRatedAgain);
  EXPECT_TRUE(gm->viewedComic);
  EXPECT_TRUE(gm->viewedTutorial);
  EXPECT_EQ(gm->GetStarsLevel(1), 3);
  EXPECT_EQ(gm->GetStarsLevel(2), 0);
  EXPECT_EQ(gm->GetStarsLevel(61), 1);
  EXPECT_EQ(gm->GetStarsLevel(100), 2);
}

TEST_F(GameManagerTest, EachOperationWritesItsKeyAndFlushesAsTheSaveFormatSays) {
  // Each row runs one operation on a fresh record and names the field and key it must change. The
  // last member tells whether the value must reach the file at once or may wait for a later flush.
  struct Case {
    const char* operation;
    std::function<void(GameManager&)> run;
    std::function<int(const GameManager&)> field;
    const char* key;
    int expected;
    bool flushedAtOnce;
  };
  // The expected numbers start from the defaults: 5 gems plus 3 give 8, and 5 less 2 give 3. One
  // level is unlocked at first, so unlocking gives 2.
  const Case cases[] = {
      {"UnlockLevel", &GameManager::UnlockLevel, [](auto& g) { return g.levelsUnlocked; }, "levelsUnlocked", 2, true},
      {"ViewedComic", &GameManager::ViewedComic, [](auto& g) { return int(g.viewedComic); }, "viewedComic", 1, true},
      {"ViewedTutorial", &GameManager::ViewedTutorial, [](auto& g) { return int(g.viewedTutorial); },
       "viewedTutorial", 1, true},
      {"AddGem", [](GameManager& g) { g.AddGem(3); }, [](auto& g) { return g.gemsOwned; }, "gemsOwned", 8, true},
      {"ReduceGem", [](GameManager& g) { g.ReduceGem(2); }, [](auto& g) { return g.gemsOwned; }, "gemsOwned", 3, true},
      {"SetStarsLevel", [](GameManager& g) { g.SetStarsLevel(7, 2); }, [](auto& g) { return g.GetStarsLevel(7); },
       "starsLevel_7", 2, true},
      {"PlayerToNormal", &GameManager::PlayerToNormal, [](auto& g) { return int(g.superPlayer); }, "superPlayer", 0,
       true},
      {"PlayerToSuper", &GameManager::PlayerToSuper, [](auto& g) { return int(g.superPlayer); }, "superPlayer", 1,
       false},
      {"TurnSound", &GameManager::TurnSound, [](auto& g) { return int(g.IsSoundEnabled); }, "IsSoundEnabled", 0,
       false},
      {"PlayerRates", &GameManager::PlayerRates, [](auto& g) { return int(g.playerRated); }, "playerRated", 1, false},
      {"PlayerRatesAgain", &GameManager::PlayerRatesAgain, [](auto& g) { return int(g.playerRatedAgain); },
       "playerRatedAgain", 1, false},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // A new file for each case keeps results from adding up; otherwise taking 2 gems after the
    // earlier gain would give 6, not 3. The member itself is changed because the disk check reads
    // its path.
    storePath = folder / ("progress-" + std::to_string(run++) + ".store");
    KeyValueStore::Shared().Open(storePath);
    // Each case needs its own world, since a world keeps its first GameManager and later copies
    // remove themselves.
    lp::World own;
    GameManager* gm = own.CreateObject("GameManager")->AddComponent<GameManager>();
    c.run(*gm);
    EXPECT_EQ(c.field(*gm), c.expected);
    // The fallback of -99 matches no expected value, so a key that was never written cannot pass.
    EXPECT_EQ(KeyValueStore::Shared().GetInt(c.key, -99), c.expected) << "the key is written";
    EXPECT_EQ(OnDisk(c.key), c.flushedAtOnce ? std::optional<int>(c.expected) : std::nullopt);
    // Writes out what the operations without their own flush left pending, before the next case
    // opens another file.
    KeyValueStore::Shared().Flush();
  }
}

TEST_F(GameManagerTest, UnflushedWriteBecomesDurableWithTheNextFlush) {
  GameManager* gm = Create();
  gm->PlayerToSuper();
  gm->TurnSound();
  EXPECT_EQ(OnDisk("superPlayer"), std::nullopt) << "a crash now would lose the big form";
  // The gem change flushes the whole store and not just its own key, so both earlier writes reach
  // the file with it.
  gm->AddGem(1);
  EXPECT_EQ(OnDisk("superPlayer"), 1);
  EXPECT_EQ(OnDisk("IsSoundEnabled"), 0);
}

TEST_F(GameManagerTest, TurnSoundTwiceRestoresTheSettingWithoutFlushing) {
  GameManager* gm = Create();
  gm->TurnSound();
  gm->TurnSound();
  EXPECT_TRUE(gm->IsSoundEnabled);
  EXPECT_EQ(KeyValueStore::Shared().GetInt("IsSoundEnabled", -1), 1);
  // The key is absent from the file even though the store in memory holds 1: toggling back does
  // not cancel the write, it only leaves it pending.
  EXPECT_EQ(OnDisk("IsSoundEnabled"), std::nullopt);
}

TEST_F(GameManagerTest, StarsKeepTheBestRatingAndWriteOnlyImprovements) {
  struct Case {
    int stored;  // before, 0 = absent
    int level, stars;
    int expected;
    bool written;
  };
  const Case cases[] = {
      {3, 5, 2, 3, false},   // worse never replaces better
      {3, 5, 3, 3, false},   // equal is not an improvement
      {0, 5, 0, 0, false},   // nor is a zero on a level never won
      {0, 5, 1, 1, true},
      {2, 5, 3, 3, true},
      {0, 100, 3, 3, true},  // the slots beyond the last level are stored too
      {0, 0, 3, 0, false},
      {0, 101, 3, 0, false},
      {0, -4, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " then level " << c.level << " with " << c.stars);
    // A stored rating of 0 leaves just the file's header, so the key is really absent. Ratings are
    // prepared for level 5 only; the cases with other levels start from nothing.
    StoreOnDisk(c.stored ? "starsLevel_5=" + std::to_string(c.stored) + "\n" : "");
    lp::World own;
    GameManager* gm = own.CreateObject("GameManager")->AddComponent<GameManager>();
    // The whole file is kept for comparison, so a refused rating that touched any other key would
    // be noticed too.
    const std::string before = TemporaryFolder::Read(storePath);
    gm->SetStarsLevel(c.level, c.stars);
    EXPECT_EQ(gm->GetStarsLevel(c.level), c.expected);
    // Holds for both outcomes: an improvement is flushed at once, and a refused rating leaves
    // nothing to write.
    EXPECT_EQ(KeyValueStore::Shared().isDirty(), false);
    if (c.written)
      EXPECT_EQ(OnDisk("starsLevel_" + std::to_string(c.level)), c.expected);
    else
      EXPECT_EQ(TemporaryFolder::Read(storePath), before) << "the store is not written";
  }
}

TEST_F(GameManagerTest, GemsStayWithinTheirRange) {
  struct Case {
    int owned;
    std::function<void(GameManager&)> change;
    int expected;
  };
  // The total is held between 0 and 99999999: 99999998 plus 5 would be 100000003 and is cut back.
  // Adding INT_MAX to a full purse exceeds the range of int, so the limit has to be applied
  // without first forming that sum in an int.
  const Case cases[] = {
      {99999998, [](GameManager& g) { g.AddGem(5); }, 99999999},
      {99999999, [](GameManager& g) { g.AddGem(INT_MAX); }, 99999999},
      {3, [](GameManager& g) { g.ReduceGem(10); }, 0},
      {0, [](GameManager& g) { g.ReduceGem(INT_MAX); }, 0},
      {10, [](GameManager& g) { g.ReduceGem(10); }, 0},
      {10, [](GameManager& g) { g.AddGem(1); }, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    StoreOnDisk("gemsOwned=" + std::to_string(c.owned) + "\n");
    lp::World own;
    GameManager* gm = own.CreateObject("GameManager")->AddComponent<GameManager>();
    c.change(*gm);
    EXPECT_EQ(gm->gemsOwned, c.expected);
    // The limited value is what gets stored, so the next start does not read a number outside the
    // range.
    EXPECT_EQ(OnDisk("gemsOwned"), c.expected);
  }
}

// Unlike the gems, the number of unlocked levels is not cut off: 60 becomes 61 in the field and in
// the file.
TEST_F(GameManagerTest, UnlockingHasNoUpperBound) {
  StoreOnDisk("levelsUnlocked=60\n");
  GameManager* gm = Create();
  gm->UnlockLevel();
  EXPECT_EQ(gm->levelsUnlocked, 61);
  EXPECT_EQ(OnDisk("levelsUnlocked"), 61);
}

TEST_F(GameManagerTest, CreationSwitchesLogOutputOffAndResetsTheFrameRateCap) {
  // Both settings are first moved away from the expected result, so the test shows that creating
  // the record changes them.
  lp::Device::SetLogEnabled(true);
  lp::Device::SetTargetFrameRate(30);
  Create();
  EXPECT_FALSE(lp::Device::LogEnabled());
  EXPECT_EQ(lp::Device::TargetFrameRate(), -1);
  // The log switch belongs to the process and not to the world, so it is turned on again for the
  // tests that follow.
  lp::Device::SetLogEnabled(true);
}

// A menu scene that brings its own "GameManager", as every entry scene does.
std::vector<std::unique_ptr<lp::GameObject>> MenuWithGameManager(lp::World&, const std::string&) {
  // The name passed in is ignored, so every load gives the same two objects. The component is
  // attached before its object belongs to any world, and ownership then passes to the caller.
  std::vector<std::unique_ptr<lp::GameObject>> roots;
  roots.push_back(std::make_unique<lp::GameObject>("GameManager"));
  roots.back()->AddComponent<GameManager>();
  roots.push_back(std::make_unique<lp::GameObject>("Menu"));
  return roots;
}

TEST_F(GameManagerTest, FirstInstanceLivesOnAcrossLoadsAndLaterCopiesRemoveThemselves) {
  // The loader must be set before the first load. That load brings the copy that becomes the
  // instance and is made persistent, so it survives the next one.
  world.SetSceneLoader(MenuWithGameManager);
  world.LoadSceneNow("0A");
  GameManager* first = GameManager::InstanceIn(world);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject()->isPersistent());
  first->PlayerToSuper();
  first->gemsOwned = 42;  // changed in memory only: a reload would lose it

  world.LoadSceneNow("0A");
  // The second load brings another GameManager. The step lets its removal take effect before the
  // copies are counted.
  world.Step(0.001f);
  EXPECT_EQ(GameManager::InstanceIn(world), first);
  EXPECT_EQ(world.FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(world.Find("GameManager"), first->gameObject());
  EXPECT_EQ(first->gemsOwned, 42) << "the live record is never reloaded during a run";
  EXPECT_TRUE(first->superPlayer);
  EXPECT_NE(world.Find("Menu"), nullptr);
}

TEST_F(GameManagerTest, InstanceIsClearedWhenItsObjectIsDestroyed) {
  GameManager* gm = Create();
  ASSERT_EQ(GameManager::InstanceIn(world), gm);
  world.Destroy(gm->gameObject());
  // Destruction takes effect with the step, and the instance must then be empty and not point at
  // the removed object. The old pointer must not be used after this.
  world.Step(0.001f);
  EXPECT_EQ(GameManager::InstanceIn(world), nullptr);
  GameManager* next = Create("GameManager");
  EXPECT_EQ(GameManager::InstanceIn(world), next) << "a later record can take over";
}

TEST_F(GameManagerTest, EachWorldKeepsItsOwnInstanceAndNoneIsLeftPointingIntoADestroyedWorld) {
  // Two worlds at once, as the benchmarks run them: the second's objects must never be
  // handed the first's instances, which go with the first world.
  auto first = std::make_unique<lp::World>();
  first->CreateObject("GameManager")->AddComponent<GameManager>();
  first->CreateObject("AdManager")->AddComponent<leapling::AdManager>();
  GameManager* own = Create();
  auto* ads = world.CreateObject("AdManager")->AddComponent<leapling::AdManager>();
  // The step lets the ad component find its GameManager before the link is checked.
  world.Step(0.001f);
  ASSERT_EQ(GameManager::InstanceIn(world), own) << "a world's first copy is its live one";
  EXPECT_NE(GameManager::InstanceIn(*first), own);
  EXPECT_EQ(leapling::AdManager::InstanceIn(world), ads);
  EXPECT_EQ(ads->gameManager, own) << "its own world's store";

  // Destroying the first world removes its own instances and must leave those of the second alone.
  // An entry shared by both would be cleared here or left pointing at freed memory.
  first.reset();
  // The surviving world is made current explicitly, so the next step does not depend on which
  // world was current before.
  world.MakeCurrent();
  world.Step(0.001f);
  EXPECT_EQ(GameManager::InstanceIn(world), own);
  EXPECT_EQ(leapling::AdManager::InstanceIn(world), ads);
  EXPECT_EQ(ads->gameManager, own);
  EXPECT_EQ(ads->gameManager->levelsUnlocked, 1) << "still alive";
}

TEST_F(GameManagerTest, DataCanCallTheRegisteredOperationsByName) {
  // Registration has to come first, as the calls below find the operations by their registered
  // names.
  leapling::RegisterProgressComponents();
  GameManager* gm = Create();
  struct Case {
    const char* method;
    lp::MethodArg argument;
    std::function<bool(const GameManager&)> happened;
  };
  // All rows act on the same record, so their order counts: 5 gems plus 5 give 10, and taking 4
  // leaves 6. Returning to normal follows the change to super, so it has something to undo.
  const Case cases[] = {
      {"AddGem", 5, [](auto& g) { return g.gemsOwned == 10; }},
      {"ReduceGem", 4, [](auto& g) { return g.gemsOwned == 6; }},
      {"UnlockLevel", {}, [](auto& g) { return g.levelsUnlocked == 2; }},
      {"TurnSound", {}, [](auto& g) { return !g.IsSoundEnabled; }},
      {"ViewedComic", {}, [](auto& g) { return g.viewedComic; }},
      {"ViewedTutorial", {}, [](auto& g) { return g.viewedTutorial; }},
      {"PlayerToSuper", {}, [](auto& g) { return g.superPlayer; }},
      {"PlayerToNormal", {}, [](auto& g) { return !g.superPlayer; }},
      {"PlayerRates", {}, [](auto& g) { return g.playerRated; }},
      {"PlayerRatesAgain", {}, [](auto& g) { return g.playerRatedAgain; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    lp::MethodCall call{gm->gameObject(), c.method, c.argument};
    // A call by name reports whether it could be carried out; its effect is checked separately on
    // the record.
    ASSERT_TRUE(call.Invoke());
    EXPECT_TRUE(c.happened(*gm));
  }
  ASSERT_NE(lp::ComponentRegistry::Instance().Find("GameManager"), nullptr);
}

}  // namespace
