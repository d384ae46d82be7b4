#pragma once
// The hero's life beyond his form. A hurt shrinks a big hero or kills a small one (the
// callers check that he is neither star-invincible nor blinking). Star invincibility
// lasts `InvincibleDuration`, its last 1.99 s with an ending warning; when it ends, the
// body collider is switched off and on so that what overlaps him touches him anew.
// Blinking after a hurt or a reborn lasts `HurtInvincibleDuration` on a layer of its own.
// A death stops the level in Dying; the dead hero hangs still, jumps and falls through
// the level. A reborn brings him back small and blinking. At a win he stands with his
// colliders off; after the final boss he hops, stands, and walks right to `stopPos`,
// where the heart plays.
//
// Layers: 8 the hero and his foot trigger, 9 the hero blinking, 10 the stomp box, 16 all
// three while dying.
namespace leapling {

class PlayerController;

class HeroLife {
 public:
  explicit HeroLife(PlayerController& hero) : hero_(hero) {}

  void GotHit();
  void SetInvincible();
  void StartBlinking();
  // The countdowns of invincibility and blinking (InGame outside a form change, Winning).
  void DetectInvincibility();
  void DetectHurtInvincibility();
  void Starts_Dying();
  // Each frame in Dying: the hang, then the jump and the fall.
  void DyingFrame();
  void Reborn();
  void Won();
  void FreezeOnPause();
  void UnfreezeAfterPause();
  void FinalFreeze();
  void CheckEnded();
  // Each frame, after the state's own steps: the stand's countdown and the final walk.
  void FinalWalkFrame();

 private:
  void EndInvincibility();
  void SetAllLayers(int heroLayer, int stompLayer, int footLayer);
  void StartFinalWalk();
  void EndFinalWalk();

  PlayerController& hero_;
  bool finalWalkEnded_ = false;
};

}  // namespace leapling
