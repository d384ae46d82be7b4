#pragma once
// The big hero's fireballs. On creation the hero makes his pool: `projectileCount`
// copies of the `projectile` template, switched off (nothing is made while playing).
// A press of the shoot button or of Z shoots while the level is in play, the hero is
// not changing form, he is big and the gap since the last shot (ShootGapDuration) has
// run out; each shot restarts the gap and plays "playerShoots", also when every
// fireball is still out (the shot is then lost). A fireball leaves from the
// `projectileSpawnPos` marker, to the right exactly when the hero faces right (scale x 1).
// Only a new press shoots: nothing repeats while the button or the key is held, and a
// press made while the hero was not playing is not seen afterwards.
namespace leapling {

class PlayerController;

class HeroShooting {
 public:
  explicit HeroShooting(PlayerController& hero) : hero_(hero) {}

  void MakePool();
  void ShootButtonDown();
  // One shot: the first fireball of the pool that is switched off, if any.
  void FireProjectile();

 private:
  bool MayShoot() const;

  PlayerController& hero_;
};

}  // namespace leapling
