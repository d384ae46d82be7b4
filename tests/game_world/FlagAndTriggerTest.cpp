// The winning flag and the activation triggers: what reaches them, and exactly when.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/world/ObjectActivationTrigger.h"
#include "game/world/WinningFlag.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using GameStates = LevelManager::GameStates;

// A flat level with the camera's stop marker at x 12.5 and the flag at x 14.5.
LevelMap FlagLevel() {
  // One character is one unit, so the marker in column 12 has its centre at x 12.5 and the flag in
  // column 14 at x 14.5.
  LevelMap map({"....................", "....................", "..H.........C.F.....", "####################"});
  // The marker is placed first because the flag's property refers to it by the id that Place
  // returns.
  int stop = map.Place('C', "", nlohmann::json::array(), "CameraStop");
  map.Place('F', "WinningFlag", nlohmann::json::array({LevelMap::Prop("fixCameraPos", "object", stop)}));
  return map;
}

void PutHeroAt(LevelWorld& w, float x) {
  // The hero is moved without any speed, so in the frame that follows the flag compares exactly
  // the x given here.
  w.hero().transform()->SetPosition({x, 1, 0});
  w.Frame();
}

TEST(WinningFlagTest, TheCameraStopsStrictlyPastItsMarkerAndTheFlagIsReachedAtItsOwnX) {
  struct Case {
    float x;
    bool cameraMovable;
    bool reached;
  };
  // The camera stops only when the hero's x is greater than the marker's: 12.5 leaves it movable
  // and 12.51 stops it. The flag also accepts equality: 14.49 is short of it and 14.5 reaches it.
  // Both limits are exact in binary, so the equal cases are not blurred by rounding.
  const Case cases[] = {{12.5f, true, false}, {12.51f, false, false}, {14.49f, false, false}, {14.5f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Each case needs its own level, because a stopped camera or a reached flag would decide the
    // cases after it.
    LevelWorld w(FlagLevel(), LevelSettings().InPlay());
    PutHeroAt(w, c.x);
    EXPECT_EQ(w.level().cameraMovable, c.cameraMovable);
    EXPECT_EQ(w.state() == GameStates::Winning, c.reached);
  }
}

TEST(WinningFlagTest, TheFlagTellsTheLevelOnceAndLooksAlsoWhileFrozen) {
  LevelWorld w(FlagLevel(), LevelSettings().InPlay());
  WinningFlag& flag = *w.level().winningFlag;
  w.level().PauseGame();
  EXPECT_TRUE(flag.frozen) << "the pause sweep reaches the flag";
  EXPECT_EQ(flag.anim->speed(), 0.f);
  // This is past the marker and the flag at once, so one frame has to trigger both checks although
  // the flag is frozen.
  PutHeroAt(w, 20);
  EXPECT_FALSE(w.level().cameraMovable) << "checked while frozen";
  EXPECT_TRUE(flag.reached);
  EXPECT_EQ(w.state(), GameStates::Winning);
  // The state is put back by hand while the hero still stands beyond the flag. Only the flag's own
  // record of having been reached keeps it from ending the level a second time.
  w.level().gameState = GameStates::InGame;
  w.Frames(10);
  EXPECT_EQ(w.state(), GameStates::InGame) << "never told again";
}

// A level with an activation trigger `T` at x 25.5, beyond the view, for the marker `O`.
struct TriggerLevel {
  explicit TriggerLevel(bool activeAtStart) {
    LevelMap map({"..............................", "..H..................O...T....", "##############################"});
    // The target comes before the trigger, which needs its id. It lies at x 21.5, four units to
    // the left of the trigger.
    int target = map.Place('O', "", nlohmann::json::array(), "Target");
    map.Place('T', "ObjectActivationTrigger",
              nlohmann::json::array({LevelMap::Prop("targetObject", "object", target),
                                     LevelMap::Prop("isActiveAtStart", "bool", activeAtStart)}));
    world = std::make_unique<LevelWorld>(map, LevelSettings().InPlay());
  }
  // The trigger was placed without a name, so it is found by its type.
  lp::GameObject& Trigger() const { return world->Object("ObjectActivationTrigger"); }
  lp::GameObject& Target() const { return world->Object("Target"); }
  // Brings the activation area (0.7 beyond the view's right edge) onto the trigger.
  void CameraToTrigger() const {
    lp::Transform* camera = world->level().mainCam->transform();
    // The area's centre is 10.7 to the right of the camera, so the camera goes to x 14.8. Its
    // height and depth are kept.
    camera->SetPosition({25.5f - 10.7f, camera->position().y, camera->position().z});
  }
  // An object of `tag` on the trigger, as the hero, an enemy or a shredder would be.
  void Touch(const std::string& tag) const {
    lp::GameObject* toucher = world->world().CreateObject("Toucher " + tag);
    toucher->tag = tag;
    toucher->transform()->SetPosition(Trigger().transform()->position());
    // The collider is added last, so the first contact already happens at the right place and with
    // the right tag.
    toucher->AddComponent<lp::BoxCollider2D>()->SetIsTrigger(true);
  }
  std::unique_ptr<LevelWorld> world;
};

TEST(ActivationTriggerTest, OnlyTheActivationAreaFiresATriggerAndOnlyOnce) {
  TriggerLevel level(false);
  LevelWorld& w = *level.world;
  EXPECT_FALSE(level.Target().activeSelf()) << "switched off until the area arrives";
  // All three objects overlap the trigger together; if a single one of these tags were accepted,
  // the target would come on.
  for (const char* tag : {"Player", "Left_Shredder", "Untagged"}) level.Touch(tag);
  w.Frames(5);
  EXPECT_FALSE(level.Target().activeSelf());
  EXPECT_TRUE(level.Trigger().activeSelf());

  level.CameraToTrigger();
  w.Frames(2);
  EXPECT_TRUE(level.Target().activeSelf());
  EXPECT_FALSE(level.Trigger().activeSelf()) << "fired and gone";
  EXPECT_EQ(level.Target().parent(), level.Trigger().parent()) << "handed to the trigger's parent";
  // The area is still over the trigger's place, so a second firing would show as the target coming
  // on again.
  level.Target().SetActive(false);
  w.Frames(5);
  EXPECT_FALSE(level.Target().activeSelf()) << "a trigger fires once";
}

TEST(ActivationTriggerTest, NoTriggerFiresWhileThePauseHoldsTheActivationAreaOff) {
  TriggerLevel level(false);
  LevelWorld& w = *level.world;
  w.level().PauseGame();
  level.CameraToTrigger();
  w.Frames(5);
  EXPECT_FALSE(level.Target().activeSelf());
  // The camera does not move after this call. The overlap already exists when the area is switched
  // on again, and it has to count as a new contact.
  w.level().UnfreezeAllObjectsPause();
  w.Frames(2);
  EXPECT_TRUE(level.Target().activeSelf()) << "the area, on again, touches it anew";
}

TEST(ActivationTriggerTest, ATriggerActiveAtStartLeavesItsObjectAsItIsAndGoes) {
  // No frame is played by the test itself, because the trigger settles this case while the level
  // starts.
  TriggerLevel level(true);
  EXPECT_TRUE(level.Target().activeSelf());
  EXPECT_FALSE(level.Trigger().activeSelf());
}

}  // namespace
}  // namespace leapling::testing
