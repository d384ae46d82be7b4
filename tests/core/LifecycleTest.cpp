/*
 * Pins down the order in which a World calls its components' callbacks, from waking to
 * destruction. Recorder appends its callbacks to the global g_log, and the tests compare that log
 * with the sequence they expect. Spawner and Killer change the world from inside an Update, to
 * show what happens at once and what waits for the end of the frame. Time moves only when a test
 * calls Step, often through the fixture's Frame. The last test does without the fixture and covers
 * which world is current.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

std::vector<std::string> g_log;

class Recorder : public lp::Component {
  LP_COMPONENT(Recorder)
 public:
  std::string id;
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void Update() override { g_log.push_back(id + ".Update"); }
  void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
  void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
  void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Builds the object outside any world. AddComponent runs no callback there, so the id assigned to
// its result is in place before Awake logs it.
std::unique_ptr<lp::GameObject> MakeRecorded(const std::string& id, bool active = true) {
  auto g = std::make_unique<lp::GameObject>(id);
  g->SetActive(active);
  g->AddComponent<Recorder>()->id = id;
  return g;
}

class Spawner : public lp::Component {
  LP_COMPONENT(Spawner)
 public:
  void Update() override {
    // One spawn per component: the second frame must show the spawned object's callbacks alone.
    if (done) return;
    done = true;
    world()->Adopt(MakeRecorded("spawned"));
    // Logged after Adopt returns, so the log shows that Awake and OnEnable run inside that call.
    g_log.push_back("spawner.afterSpawn");
  }
  bool done = false;
};

class Killer : public lp::Component {
  LP_COMPONENT(Killer)
 public:
  lp::GameObject* victim = nullptr;
  void Update() override {
    if (victim) world()->Destroy(victim);
    // Forget the pointer once destruction is requested: the object is gone after this frame, and a
    // later Update would pass on a dangling pointer.
    victim = nullptr;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // g_log outlives a test, so each test of this fixture starts by dropping what the last one left.
  void SetUp() override { g_log.clear(); }
  lp::World world;
  // Runs a frame short enough to contain no fixed step.
  void Frame() { world.Step(0.001f); }
};

TEST_F(LifecycleTest, SceneObjectsAwakeAndEnableInFileOrderBeforeAnyStart) {
  std::vector<std::unique_ptr<lp::GameObject>> roots;
  roots.push_back(MakeRecorded("a"));
  roots.push_back(MakeRecorded("b"));
  world.SetSceneLoader([&](lp::World&, const std::string&) {
    std::vector<std::unique_ptr<lp::GameObject>> out;
    // Hands the prepared objects over and leaves roots empty; unique_ptrs cannot be copied out of
    // the captured vector.
    out.swap(roots);
    return out;
  });
  world.LoadSceneNow("s");
  Frame();
  // Awake and OnEnable come in pairs, object by object, while Start, Update and LateUpdate each go
  // through both objects before the next phase begins.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                             "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildrenComeDepthFirstAndInactiveObjectsWaitForActivation) {
  auto root = MakeRecorded("root");
  auto child = MakeRecorded("child", false);
  child->AddComponent<Recorder>()->id = "child2";
  auto grandchild = MakeRecorded("grand");
  // Taken before child is moved into the world, because the unique_ptr is null afterwards.
  lp::GameObject* childRaw = child.get();
  // Build the tree detached, as a loader does.
  world.Adopt(std::move(root));
  lp::GameObject* rootRaw = world.Find("root");
  ASSERT_NE(rootRaw, nullptr);
  world.Adopt(std::move(child), rootRaw);
  world.Adopt(std::move(grandchild), childRaw);
  // grand is itself active, but its parent is not, so its Awake has to wait as well.
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
  EXPECT_EQ(world.Find("grand"), nullptr) << "look-ups see active objects only";

  g_log.clear();
  childRaw->SetActive(true);
  // One call wakes the whole subtree: first the object's components in the order they were added,
  // then its children.
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child2.Awake", "child2.OnEnable",
                                             "grand.Awake", "grand.OnEnable"}));
  g_log.clear();
  childRaw->SetActive(false);
  childRaw->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable", "child2.OnDisable", "grand.OnDisable",
                                             "child.OnEnable", "child2.OnEnable", "grand.OnEnable"}))
      << "Awake runs only once";
}

TEST_F(LifecycleTest, ObjectsMadeDuringPlayAwakeAtOnceAndStartBeforeTheirFirstUpdate) {
  world.CreateObject("s")->AddComponent<Spawner>();
  Frame();
  // The new object gets no Start, Update or LateUpdate in the frame that made it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable", "spawner.afterSpawn"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  // The killer is made first, so its Update runs before v's. That v still logs Update and
  // LateUpdate shows that the request waits.
  world.CreateObject("k")->AddComponent<Killer>();
  lp::GameObject* v = world.Adopt(MakeRecorded("v"));
  world.FindObjectOfType<Killer>()->victim = v;
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(world.Find("v"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzWithABoundAfterAStall) {
  world.Adopt(MakeRecorded("f"));
  auto fixedCount = [] {
    return std::count(g_log.begin(), g_log.end(), std::string("f.FixedUpdate"));
  };
  for (int i = 0; i < 60; ++i) world.Step(1.f / 60.f);
  EXPECT_EQ(fixedCount(), 50) << "one second of 1/60 s frames holds fifty 0.02 s steps";
  g_log.clear();
  // Five seconds would hold 250 steps of 0.02 s; the clock's limit cuts that short.
  world.Step(5.f);
  EXPECT_EQ(fixedCount(), lp::Clock::kMaxFixedStepsPerFrame);
  g_log.clear();
  world.Step(0.001f);
  EXPECT_EQ(fixedCount(), 0) << "the stall's remainder is dropped, not paid back later";
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndHappensAtTheEndOfTheFrame) {
  // LoadScene(1) below picks "second" by its index in this list.
  world.SetBuildOrder({"first", "second"});
  world.SetSceneLoader([](lp::World&, const std::string& name) {
    std::vector<std::unique_ptr<lp::GameObject>> out;
    out.push_back(MakeRecorded(name + "-obj"));
    return out;
  });
  world.LoadSceneNow("first");
  lp::GameObject* keeper = world.Adopt(MakeRecorded("keeper"));
  world.DontDestroyOnLoad(keeper);
  Frame();
  g_log.clear();
  world.LoadScene(1);
  EXPECT_NE(world.Find("first-obj"), nullptr) << "the load waits for the end of the frame";
  Frame();
  EXPECT_EQ(world.activeSceneName(), "second");
  EXPECT_EQ(world.activeSceneBuildIndex(), 1);
  EXPECT_EQ(world.Find("first-obj"), nullptr);
  EXPECT_NE(world.Find("second-obj"), nullptr);
  EXPECT_EQ(world.Find("keeper"), keeper);
  // Gives the index of the first such entry, or the log's size if there is none, so a missing
  // left-hand entry fails the comparisons below.
  auto pos = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
  // The old scene finishes its frame, then goes, and only then does the new scene wake.
  EXPECT_LT(pos("keeper.LateUpdate"), pos("first-obj.OnDestroy"));
  EXPECT_LT(pos("first-obj.OnDestroy"), pos("second-obj.Awake"));
}

TEST_F(LifecycleTest, ABrokenSceneLeavesTheRunningSceneInPlace) {
  world.SetSceneLoader([](lp::World&, const std::string& name) -> std::vector<std::unique_ptr<lp::GameObject>> {
    if (name == "bad") throw lp::LoadError("scenes/bad.json: broken");
    std::vector<std::unique_ptr<lp::GameObject>> out;
    out.push_back(MakeRecorded("good-obj"));
    return out;
  });
  world.LoadSceneNow("good");
  std::string reported;
  world.SetLoadErrorHandler([&](const std::string& m) { reported = m; });
  world.LoadScene("bad");
  // The loader throws during this Step. The message goes to the handler instead of the exception
  // leaving Step, and the old scene has not been given up by then.
  Frame();
  EXPECT_EQ(reported, "scenes/bad.json: broken");
  EXPECT_EQ(world.activeSceneName(), "good");
  EXPECT_NE(world.Find("good-obj"), nullptr);
}

// Uses TEST rather than the fixture, whose own World member would be one more live world and spoil
// the final check that none is left.
TEST(CurrentWorld, IsTheNewestLiveWorldWhenTheCurrentOneGoesInAnyOrder) {
  auto a = std::make_unique<lp::World>();
  auto b = std::make_unique<lp::World>();
  EXPECT_EQ(lp::World::Current(), b.get());
  a->MakeCurrent();
  b.reset();
  EXPECT_EQ(lp::World::Current(), a.get());
  // Making a world also makes it current, so after these two lines c is current and b is the next
  // newest.
  b = std::make_unique<lp::World>();
  auto c = std::make_unique<lp::World>();
  a.reset();  // not current: nothing changes
  EXPECT_EQ(lp::World::Current(), c.get());
  // Current falls back to the newest world still alive, which is b.
  c.reset();
  EXPECT_EQ(lp::World::Current(), b.get()) << "not the world destroyed before it";
  b->CreateObject("Still usable");
  EXPECT_NE(lp::World::Current()->Find("Still usable"), nullptr);
  b.reset();
  // The first world went before the second: once both are gone, none is current.
  auto first = std::make_unique<lp::World>();
  auto second = std::make_unique<lp::World>();
  first.reset();
  second.reset();
  // EXPECT_DEATH runs the call in a child process, so the program ending there does not end the
  // tests.
  EXPECT_DEATH(lp::World::Current(), "no world is running");
}

}  // namespace
