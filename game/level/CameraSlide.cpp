/*
 * Both slides share one step, StepTowards. Its false answer marks the end of a slide, when the
 * caller clears its own flag and starts what follows.
 */
#include "game/level/CameraSlide.h"

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/world/RBPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace leapling {

// The line is measured before the camera moves, so the last step may carry it past x by less than
// one step: under 0.12 units at a lerpSpeed of 6 and a 0.02 s frame.
bool CameraSlide::StepTowards(float x) {
  LevelManager& l = level_;
  lp::Vector3 aim = l.mainCam->ViewportToWorldPoint({l.moveCameraPosition.x, l.moveCameraPosition.y, 0});
  if (!(x > aim.x)) return false;
  lp::Transform* cam = l.mainCam->transform();
  l.newCamPos = cam->position().xy();
  l.newCamPos.x += l.lerpSpeed * lp::Time::deltaTime();
  cam->SetPosition({l.newCamPos.x, l.newCamPos.y, 0});
  return true;
}

void CameraSlide::LerpCamera() {
  LevelManager& l = level_;
  if (StepTowards(l.rbPoint_leftmost->transform()->position().x)) return;
  l.isLerping = false;
  l.SetInterfaceFadeOut(false);
}

void CameraSlide::FinalLerpCamera() {
  LevelManager& l = level_;
  if (StepTowards(l.player->transform()->position().x)) return;
  l.isFinalLerping = false;
  l.player->CheckEnded();
}

}  // namespace leapling
