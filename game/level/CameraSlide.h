#pragma once
// The camera's slides to the right at `lerpSpeed` (units per second): after a reborn,
// until the chosen reborn point stands at or left of 42 % of the view's width, when the
// in-play interface fades back in; and after the final boss, until the hero stands there,
// when the hero starts his final walk (PlayerController.CheckEnded). Neither moves the
// camera left or vertically.
namespace leapling {

class LevelManager;

class CameraSlide {
 public:
  explicit CameraSlide(LevelManager& level) : level_(level) {}

  // Each frame while `isLerping`.
  void LerpCamera();
  // Each frame while `isFinalLerping`.
  void FinalLerpCamera();

 private:
  // Moves the camera one step right when `x` is beyond the follow line; false when not.
  bool StepTowards(float x);

  LevelManager& level_;
};

}  // namespace leapling
