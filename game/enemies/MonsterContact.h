#pragma once
// The stomp-or-hurt rule: what a contact between an enemy and the hero's body does.
//
// From above the enemy's "StompLevel" marker a stompable enemy is stomped, unless the
// hero is still blinking after a hurt and not falling, when nothing happens. Otherwise
// (not stompable, or touched from below the marker) the star-invincible hero knocks the
// enemy off, and any other hero is hurt, unless he is blinking or the enemy can no
// longer harm.
namespace lp {
class Collider2D;
}

namespace leapling {

class Monster;

class MonsterContact {
 public:
  enum class Outcome { Nothing, Stomped, KnockedOff, HeroHurt };

  // What the hero meeting the enemy at these values comes to. `heroAbove`: his feet are
  // higher than the marker; `heroHurtTimeLeft`: his blinking time left (s); `heroVerticalVelocity`:
  // his vertical velocity (units/s, negative while falling).
  static Outcome Decide(bool stompable, bool heroAbove, bool heroInvincible, float heroHurtTimeLeft,
                        float heroVerticalVelocity, bool canHarmPlayer);

  explicit MonsterContact(Monster& monster) : monster_(monster) {}

  // A contact that began with `hero`, a collider of the object tagged "Player".
  void TouchedByHero(lp::Collider2D* hero);

 private:
  Monster& monster_;
};

}  // namespace leapling
