// Background strips, decorations, bubbles and rays: how they move, and how the level's
// freezing reaches them.
#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelWorld.h"
#include "game/world/Bubble.h"
#include "game/world/MovingBGObject.h"
#include "game/world/Radiation.h"
#include "game/world/ScrollingBackground.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

namespace leapling::testing {
namespace {

using nlohmann::json;

// A long flat level with one repeating strip (pieces 20 units wide) of the given parallax.
LevelMap StripLevel(float parallax, float origin = 640) {
  LevelMap map = LevelMap::Flat(200);
  map.ImageLayer("Hills", std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites/bg/green/far.svg",
                 {{"repeatx", true}, {"parallaxx", parallax}, {"offsety", 48}, {"imagewidth", 1280},
                  {"imageheight", 720}});
  // The origin is in map pixels: a piece is 1280 wide and 20 units long, so 64 pixels make a unit
  // and the default 640 is 10 units, half a piece.
  map.Set("parallaxoriginx", origin);
  return map;
}

ScrollingBackground& StripOf(LevelWorld& w) { return *w.Object("Hills").GetComponent<ScrollingBackground>(); }

// Moves the camera's transform directly; the strip only reacts in the next frame, so callers can
// read the old state in between.
void MoveCameraBy(LevelWorld& w, float dx) {
  lp::Transform* camera = w.level().mainCam->transform();
  camera->SetPosition(camera->position() + lp::Vector3{dx, 0, 0});
}

TEST(ScrollingBackgroundTest, AStripFollowsItsShareOfTheCameraAndStartsWhereTheMapPlacesIt) {
  // For a camera move of 4 units, parallax 1 leaves the strip where it is, 0.5 moves it by 2, and
  // 0 carries it the full 4 along with the camera.
  for (float parallax : {1.f, 0.5f, 0.f}) {
    SCOPED_TRACE(parallax);
    LevelWorld w(StripLevel(parallax), LevelSettings().InPlay());
    ScrollingBackground& strip = StripOf(w);
    EXPECT_FLOAT_EQ(strip.ParallaxSpeed, 1 - parallax);
    EXPECT_EQ(strip.BackgroundTransforms.size(), 3u) << "the view's width and one to move on, of 200 units";
    // Positions are the centres of the pieces, so the first one, 20 units wide with its centre at
    // 10, begins at the left edge of the level.
    EXPECT_NEAR(strip.BackgroundTransforms[0]->position().x, 10, 1e-4) << "at the camera's start, where drawn";
    float stripX = strip.transform()->position().x;
    MoveCameraBy(w, 4);
    w.Frame();
    EXPECT_NEAR(strip.transform()->position().x - stripX, 4 * (1 - parallax), 1e-4);
  }
}

TEST(ScrollingBackgroundTest, ACameraThatJumpsFarAheadIsCaughtUpOnePiecePerFrame) {
  // With parallax 1 the strip itself stays still, so a change in the rightmost position can only
  // come from a piece being moved round.
  LevelWorld w(StripLevel(1), LevelSettings().InPlay());
  ScrollingBackground& strip = StripOf(w);
  MoveCameraBy(w, 100);
  float cameraX = w.cameraPosition().x;
  float rightmost = strip.BackgroundTransforms[strip.rightIndex]->position().x;
  int frames = 0;
  // Runs for as long as the camera is too near the right end. Each frame must take the leftmost
  // piece to the right and no more, which puts the end exactly one length further on; the count of
  // 20 stops a strip that never catches up.
  while (cameraX > rightmost - strip.viewZone) {
    w.Frame();
    float next = strip.BackgroundTransforms[strip.rightIndex]->position().x;
    ASSERT_FLOAT_EQ(next, rightmost + strip.backgroundLength) << "one piece in frame " << frames;
    rightmost = next;
    ASSERT_LT(++frames, 20);
  }
  // Five more frames must change nothing: once the camera has enough strip ahead, no further piece
  // may move.
  w.Frames(5);
  EXPECT_FLOAT_EQ(strip.BackgroundTransforms[strip.rightIndex]->position().x, rightmost) << "caught up";
  float leftmost = strip.BackgroundTransforms[strip.leftIndex]->position().x;
  // Three pieces laid end to end have two lengths between the outer centres; a gap or an overlap
  // would change that distance.
  EXPECT_FLOAT_EQ(rightmost - leftmost, 2 * strip.backgroundLength) << "the pieces keep their order in the ring";
  // Half a length takes the piece's centre to its left edge, which must not lie inside the view,
  // 10 units to the left of the camera.
  EXPECT_LE(leftmost - strip.backgroundLength / 2, cameraX - 10) << "and cover the view";
}

// Bubbles, rays and a swaying decoration placed in a water level.
LevelMap Decorated() {
  LevelMap map({"..............", "..............", ".....R........", "..H..b..s.....", "##############"});
  map.Place('R', "Radiation");
  map.Place('b', "Bubble");
  map.Place('s', "MovingBGObject");
  return map;
}

TEST(DecorationTest, ABubbleRisesAndComesBackFromBelowNearWhereItLeft) {
  LevelWorld w(Decorated(), LevelSettings().Water().InPlay());
  Bubble& bubble = *w.world().FindObjectOfType<Bubble>();
  EXPECT_GE(bubble.moveSpeed, 1.f);
  EXPECT_LT(bubble.moveSpeed, 2.5f);
  float y = bubble.transform()->position().y;
  w.Frame();
  // The speed is in units per second, so one frame of a sixtieth gives between about 0.017 and
  // 0.042 units.
  EXPECT_NEAR(bubble.transform()->position().y - y, bubble.moveSpeed * LevelWorld::kFrame, 1e-4);
  for (int round = 0; round < 3; ++round) {
    // From 12.99 even the slowest bubble passes 13 in one frame. As bubbles only rise, a height
    // below 0 means it has been sent back, and three rounds test the range of places it may return
    // to.
    bubble.transform()->SetPosition({6, 12.99f, 0});
    ASSERT_GT(w.FramesUntil([&] { return bubble.transform()->position().y < 0; }, 10), 0);
    lp::Vector3 back = bubble.transform()->position();
    EXPECT_GE(back.y, -9.f);
    EXPECT_LT(back.y, -6.f);
    EXPECT_LE(std::fabs(back.x - 6), 3.f);
  }
}

TEST(DecorationTest, UnfreezeLeavesARunningObjectRunningAndOneSwitchedOnAfterAFreezeRuns) {
  LevelWorld w(Decorated(), LevelSettings().Water().InPlay());
  Bubble& bubble = *w.world().FindObjectOfType<Bubble>();
  MovingBGObject& seaweed = *w.world().FindObjectOfType<MovingBGObject>();
  // Neither object was frozen, so these calls must change nothing; the animator's speed has to
  // stay at 1.
  bubble.Unfreeze();
  seaweed.Unfreeze();
  float y = bubble.transform()->position().y;
  w.Frame();
  EXPECT_GT(bubble.transform()->position().y, y) << "never frozen: rises on";
  EXPECT_EQ(seaweed.anim->speed(), 1.f);

  // Switched off before the freeze and on again while it lasts, with no Unfreeze in between. The
  // bubble can then rise only if the freeze never reached it.
  bubble.gameObject()->SetActive(false);
  w.level().FreezeAllObjectsPause();
  EXPECT_EQ(seaweed.anim->speed(), 0.f);
  bubble.gameObject()->SetActive(true);
  y = bubble.transform()->position().y;
  w.Frame();
  EXPECT_GT(bubble.transform()->position().y, y) << "switched off during the freeze, so not frozen";
}

TEST(DecorationTest, RaysTurnEightyDegreesASecondAlsoWhileTheLevelIsPaused) {
  LevelWorld w(Decorated(), LevelSettings().InPlay());
  Radiation& rays = *w.world().FindObjectOfType<Radiation>();
  float before = rays.transform()->localRotation();
  w.level().PauseGame();
  // Sixty frames are one second, so the rays turn the full 80 degrees although the game was paused
  // before the first of them.
  w.Frames(60);
  EXPECT_NEAR(rays.transform()->localRotation() - before, 80, 0.05f);
  // Half a second the other way takes back 40 of the 80 degrees. The angle is still measured from
  // the start, which leaves 40.
  rays.isRight = false;
  w.Frames(30);
  EXPECT_NEAR(rays.transform()->localRotation() - before, 40, 0.05f);
}

}  // namespace
}  // namespace leapling::testing
