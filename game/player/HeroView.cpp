/*
 * Holds the hero inside the view and lets the camera follow him. TakeViewEdges stores the edges
 * during Update, and AfterUpdates clamps against them before the camera moves, so the follow
 * starts from a position already corrected.
 */
#include "game/player/HeroView.h"

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace leapling {

namespace {
// The hero is kept this far inside the view's edges (units).
constexpr float kViewEdgeMargin = 0.52f;
}  // namespace

void HeroView::TakeViewEdges() {
  PlayerController& h = hero_;
  h.leftViewportVector3 = h.mainCam->ViewportToWorldPoint(h.leftVector3);
  h.rightViewportVector3 = h.mainCam->ViewportToWorldPoint(h.rightVector3);
}

void HeroView::AfterUpdates() {
  ClampToView();
  if (hero_.levelManager->cameraMovable) MoveCamera();
}

// With the left edge at 10, a hero at 10.3 is put at 10.52. His sideways speed is dropped so that
// he does not go on pushing against the edge.
void HeroView::ClampToView() {
  PlayerController& h = hero_;
  lp::Vector3 p = h.transform()->position();
  float left = h.leftViewportVector3.x + kViewEdgeMargin;
  float right = h.rightViewportVector3.x - kViewEdgeMargin;
  if (p.x >= left && p.x <= right) return;
  h.transform()->SetPosition({p.x < left ? left : right, p.y, 0});
  h.playerVelocity.x = 0;
}

void HeroView::MoveCamera() {
  PlayerController& h = hero_;
  h.viewportmid = h.mainCam->ViewportToWorldPoint(lp::Vector3(h.moveCameraPosition)).xy();
  float heroX = h.transform()->position().x;
  if (heroX <= h.viewportmid.x) return;
  lp::Transform* cam = h.mainCam->transform();
  h.newCamPos = cam->position();
  // The camera moves by just the excess: with the follow point at 6.72 and the hero at 7 it shifts
  // 0.28.
  h.newCamPos.x += heroX - h.viewportmid.x;
  cam->SetPosition(h.newCamPos);
}

}  // namespace leapling
