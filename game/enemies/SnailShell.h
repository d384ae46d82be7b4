#pragma once
// What changes the shell enemy's state from outside its frame:
//  Stomp  it withdraws into its shell where it is: still, heavy (mass 9999, for good: a
//         sliding shell is not stopped by what it runs into), "isShelled"; the hero
//         bounces by PlayerBounceForce; ScoreValueStomp is paid once; the shell lies for
//         ShellDuration; the hero's touches are ignored for invincibleDuration.
//  Kick   it slides away from the hero's side (right when he is level with it) at the
//         slide speed; a hero above its "StompLevel" bounces; ScoreValueSwap is paid
//         once; the hero's touches are ignored for invincibleDuration.
//  Kill   (GotHit, in the four named states only) knocked off: out of play, "isDying",
//         ScoreValueShot, thrown down.
// The shell enemy plays "enemyKilled" for each of the three.
namespace lp {
class Collider2D;
}

namespace leapling {

class Snail;

class SnailShell {
 public:
  // The mass of a withdrawn shell (kg): heavier than anything it meets.
  static constexpr float kShellMass = 9999;

  explicit SnailShell(Snail& snail) : snail_(snail) {}

  void Stomp(lp::Collider2D* hero);
  void Kick(lp::Collider2D* hero);
  void Kill();
  // The hero's collider is higher than the "StompLevel" marker.
  bool Above(const lp::Collider2D& hero) const;

 private:
  Snail& snail_;
};

}  // namespace leapling
