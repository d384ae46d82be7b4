#pragma once
// How an enemy dies. Stomped, it is flattened where it stands: it stops harming, goes
// out of play (layer 16, kinematic and still), the hero bounces off, the kill is scored
// with a floating text, and after `WaitSecBeforeFade` it fades out by `FadeRate` a frame
// and is switched off. Knocked off (GotHit), it stops harming, goes out of play, is
// scored, and jumps up under gravity to fall through the level until the bottom shredder
// switches it off; a knocked-off enemy never fades. Neither is ever undone.
namespace lp {
class Collider2D;
}

namespace leapling {

class Monster;

class MonsterDeath {
 public:
  // The throw-down: gravity scale, then the upward velocity (units/s).
  static constexpr float kThrowDownGravityScale = 0.85f;
  static constexpr float kThrowDownVelocity = 9.5f;

  explicit MonsterDeath(Monster& monster) : monster_(monster) {}

  void Stomped();
  void KnockedOff();
  void ThrowDown();
  void DetectFadeWait();
  void Fading();
  void Disable();

 private:
  // Still and out of play: kinematic, velocity 0, both objects on layer 16.
  void LeavePlay();

  Monster& monster_;
};

}  // namespace leapling
