#pragma once
// What the shell enemy's trigger does with what it meets:
//  "Activator"          the first time: appears, unfreezes and starts walking (the state
//                       is set even while the level is not in play);
//  "Left_Shredder"      switches the body off, in any state; "Sweeping_Shredder" only a
//                       sliding shell (one that slid away beyond the view's right edge);
//  an enemy tagged "MonsterBallKnock" or "MonsterKnockOnly", while sliding: knocks it
//                       off (the enemy's GotHit) and slides on;
//  "Player"             a shell that is backing out, or lying still once invincibleTimeLeft
//                       has run out, is kicked; then, walking or sliding and past
//                       invincibleTimeLeft: from above the "StompLevel" marker the hero
//                       stomps it (unless he is blinking and not falling); from below a
//                       blinking hero does nothing, a star-invincible one kills it, any
//                       other is hurt.
// While the hero keeps touching it, each physics step kicks a backing shell, or a still
// one once invincibleTimeLeft has run out: standing on a stomped shell kicks it when that
// time is over.
namespace lp {
class Collider2D;
class GameObject;
}

namespace leapling {

class Snail;

class SnailContact {
 public:
  explicit SnailContact(Snail& snail) : snail_(snail) {}

  void Began(lp::Collider2D* other);
  void Ended(lp::Collider2D* other);
  // One physics step of a contact with the hero that lasts.
  void StillTouched();
  // Forgets the hero's touch (the enemy was switched off).
  void Untouched() { hero_ = nullptr; }

 private:
  void Activate();
  void TouchedByHero(lp::Collider2D* hero);
  void RanInto(lp::GameObject& enemy);
  // Kicks the shell if it is backing out, or lying still with invincibleTimeLeft over.
  void KickIfLoose(lp::Collider2D* hero);

  Snail& snail_;
  lp::Collider2D* hero_ = nullptr;  // the hero's collider while its contact lasts
};

}  // namespace leapling
