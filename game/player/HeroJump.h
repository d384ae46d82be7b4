#pragma once
// Jumps and swim strokes. On land a press jumps when the feet are on the ground (the
// ground check of this frame) or left it less than `CoyoteDuration` ago; a press in the
// air up to `JumpBufferDuration` before landing jumps on landing (cut short at once when
// the button was let go meanwhile, as a tap is). With both durations 0 only a press on
// the ground jumps. In water a press is a stroke, anywhere. Holding the button jumps once:
// `JumpButtonPressed` is set by a jump and cleared by the release.
namespace leapling {

class PlayerController;

class HeroJump {
 public:
  explicit HeroJump(PlayerController& hero) : hero_(hero) {}

  // Does nothing unless the level is InGame and the hero is not changing form.
  void JumpButtonDown();
  // A rising land jump is cut by `earlyJumpEndModifier`; works in every state (a release
  // during a pause takes effect on the kept velocity).
  void JumpButtonUp();
  // After the ground check of a playing frame, before its input: the grace and buffer
  // countdowns, and a buffered jump on landing.
  void AfterGroundCheck();
  // Play resumes with the button `held` or not: a release missed meanwhile ends the
  // jump; a button held needs a new press to jump.
  void FollowHeld(bool held);

 private:
  bool MayJumpOnLand() const;
  void Jump();

  PlayerController& hero_;
  bool held_ = false;  // the button is down since its last press
};

}  // namespace leapling
