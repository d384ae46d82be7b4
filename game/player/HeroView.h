#pragma once
// The hero and the view. Each frame the view's edges are taken (before the camera
// moves); after all updates the hero is held 0.52 inside them, and while the level's
// `cameraMovable` is set the camera follows him to the right once he passes 42 % of the
// view's width. The camera never moves left or vertically, so the level never scrolls back.
namespace leapling {

class PlayerController;

class HeroView {
 public:
  explicit HeroView(PlayerController& hero) : hero_(hero) {}

  // The world points of the view's left and right edges (the hero's frame, step 3).
  void TakeViewEdges();
  // The clamp, then the camera follow (LateUpdate).
  void AfterUpdates();

 private:
  void ClampToView();
  void MoveCamera();

  PlayerController& hero_;
};

}  // namespace leapling
