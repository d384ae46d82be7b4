#pragma once
// The shell enemy's frame, by state, only while the level is in play and the enemy is
// not frozen (so every countdown waits while frozen):
//   walking   at MoveSpeed in its direction; turns at walls (`layermask`) and, when
//             smart, once its body has passed a limit marker going outwards;
//   shelled   still (it may fall); after ShellTimeLeft it starts backing out;
//   backing   still; after BackingTimeLeft it walks again;
//   swapping  slides at MoveSpeed x swapModifier; turns at walls (`layermaskswap`).
// A walking or sliding shell enemy never rises: an upward velocity is cut to 0. The
// countdown after a stomp or kick (invincibleTimeLeft) runs in every state.
namespace leapling {

class Snail;

class SnailMotion {
 public:
  explicit SnailMotion(Snail& snail) : snail_(snail) {}

  void Step();
  // The side test of a walking or sliding enemy; any hit turns it round.
  void DetectSideCollide();
  // Sets the direction and the body's facing to match.
  void Face(bool leftward);
  // The signed horizontal speed of walking at `speed` in the current direction.
  float Signed(float speed) const;

 private:
  void Walk();
  void LieInShell();
  void BackOut();
  void Slide();
  void HoldStill();
  void KeepHorizontalVelocity(float vx);

  Snail& snail_;
};

}  // namespace leapling
