/*
 * Reads the level's camera and the hero's reflected fields once, at construction, then answers for
 * each stop by arithmetic alone.
 */
#include "tools/levellint/CameraStopView.h"

#include <algorithm>
#include <stdexcept>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/core/Field.h"
#include "platform/render/Camera.h"
#include "tools/levelkit/LevelSession.h"

namespace leapling::tools {

namespace {

const lp::FieldRef& HeroField(const lp::FieldList& fields, const char* name) {
  const lp::FieldRef* field = fields.Find(name);
  if (!field) throw std::logic_error(std::string("the hero lists no ") + name + ", which the camera stop depends on");
  return *field;
}

}  // namespace

CameraStopView::CameraStopView(LevelSession& session) {
  lp::Camera& camera = *session.level().mainCam;
  startLeft_ = camera.ViewportToWorldPoint({0, 0, 0}).x;
  width_ = camera.ViewportToWorldPoint({1, 0, 0}).x - startLeft_;
  lp::FieldList hero;
  session.hero().Reflect(hero);
  follow_ = HeroField(hero, "moveCameraPosition").As<lp::Vector2>().x * width_;
  // Running and swimming have separate limits, and the larger one bounds a frame's travel: 6 units
  // a second would give 6 / 60 = 0.1.
  float fastest = std::max(HeroField(hero, "maxMoveSpeed").As<float>(), HeroField(hero, "maxSwimSpeedWater").As<float>());
  frameRun_ = fastest * LevelSession::kFrame;
}

// With a start at 0, a follow distance of 10 and a frame's run of 0.1, a stop at 50 gives 40.1;
// one at 5 gives -4.9, so the start's 0 is kept.
float CameraStopView::LeftEdge(float stopX) const { return std::max(startLeft_, stopX + frameRun_ - follow_); }

}  // namespace leapling::tools
