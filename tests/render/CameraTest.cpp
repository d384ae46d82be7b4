/*
 * Checks how a camera maps viewport points to world points and back, how its orthographic size
 * sets the scale, and which camera counts as the main one. Each test first makes its own empty
 * world current, because the main camera is looked up in the current world. A helper then adds
 * cameras to that world.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"

namespace lp {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.MakeCurrent(); }
  Camera* AddCamera(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
    GameObject* g = world_.CreateObject(name);
    g->tag = tag;
    g->transform()->SetPosition(position);
    return g->AddComponent<Camera>();
  }
  World world_;
};

struct ViewportCase {
  Vector3 viewport;
  Vector3 world;
};

void PrintTo(const ViewportCase& c, std::ostream* os) {
  *os << "viewport (" << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z << ")";
}

class CameraViewportTest : public CameraTest, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(CameraViewportTest, ViewportAndWorldPointsMapBothWays) {
  // Viewport x 1.2 lies 0.7 of a view right of the centre, so it maps to 10 + 0.7 * 20 = 24.
  // Viewport z is the distance in front of the camera: 10 from z -10 gives world z 0.
  Camera* camera = AddCamera("Main Camera", {10, 3, -10}, "MainCamera");
  const ViewportCase& c = GetParam();
  Vector3 w = camera->ViewportToWorldPoint(c.viewport);
  EXPECT_NEAR(w.x, c.world.x, 1e-4f);
  EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  EXPECT_NEAR(w.z, c.world.z, 1e-4f);
  Vector3 back = camera->WorldToViewportPoint(c.world);
  EXPECT_NEAR(back.x, c.viewport.x, 1e-4f);
  EXPECT_NEAR(back.y, c.viewport.y, 1e-4f);
  EXPECT_NEAR(back.z, c.viewport.z, 1e-4f);
}

// The default view is 20 x 11.25 units around the camera.
INSTANTIATE_TEST_SUITE_P(Cases, CameraViewportTest,
                         ::testing::Values(ViewportCase{{0.5f, 0.5f, 10}, {10, 3, 0}},
                                           ViewportCase{{0, 0, 0}, {0, -2.625f, -10}},
                                           ViewportCase{{1, 1, 10}, {20, 8.625f, 0}},
                                           ViewportCase{{0.42f, 0.5f, 10}, {8.4f, 3, 0}},
                                           ViewportCase{{1.2f, -0.5f, 10}, {24, -8.25f, 0}}));

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  Camera* camera = AddCamera("Main Camera", {0, 0, -10});
  camera->orthographicSize = 3;
  EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).y, 3.f, 1e-5f);
  EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).x, 3.f * 16.f / 9.f, 1e-5f);
  // The view is 6 units high, so 720 / 6 = 120 pixels per unit. Virtual y grows downwards, which
  // puts the top edge, world y 3, at 0.
  EXPECT_NEAR(camera->PixelsPerUnit(), 120.f, 1e-4f);
  EXPECT_EQ(camera->WorldToVirtualPoint({0, 3}), (Vector2{640, 0}));
}

TEST_F(CameraTest, MainPrefersTheCameraTaggedMainCameraThenTheFirstEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = AddCamera("First", {});
  Camera* tagged = AddCamera("Tagged", {}, "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  // Disabling the component and deactivating its object both take a camera out of the choice.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(), tagged);
}

TEST_F(CameraTest, MainLooksOnlyAtTheCurrentWorld) {
  AddCamera("Main Camera", {}, "MainCamera");
  World other;
  other.MakeCurrent();
  EXPECT_EQ(Camera::main(), nullptr);
  // The camera is found again, so the null above came from the switch of worlds.
  world_.MakeCurrent();
  EXPECT_NE(Camera::main(), nullptr);
}

}  // namespace
}  // namespace lp
