/*
 * Sorts a touch between hero and enemy into one outcome, then acts on it. Decide works purely from
 * the values passed in, while TouchedByHero reads them from the monster and the player and calls
 * the one that must react.
 */
#include "game/enemies/MonsterContact.h"

#include "game/enemies/Monster.h"
#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

MonsterContact::Outcome MonsterContact::Decide(bool stompable, bool heroAbove, bool heroInvincible,
                                               float heroHurtTimeLeft, float heroVerticalVelocity,
                                               bool canHarmPlayer) {
  const bool blinking = heroHurtTimeLeft > 0;
  // The condition groups as (not blinking, or falling). With 0.5 s of blinking left, a velocity of
  // -3 stomps and 2 does nothing. Either way the star is not consulted.
  if (stompable && heroAbove) return !blinking || heroVerticalVelocity < 0 ? Outcome::Stomped : Outcome::Nothing;
  if (heroInvincible) return Outcome::KnockedOff;
  return !blinking && canHarmPlayer ? Outcome::HeroHurt : Outcome::Nothing;
}

void MonsterContact::TouchedByHero(lp::Collider2D* hero) {
  Monster& m = monster_;
  PlayerController& h = *m.player;
  // Strictly higher: a hero exactly level with the marker counts as below it.
  const bool above = hero->gameObject()->transform()->position().y > m.stompLevel->transform()->position().y;
  switch (Decide(m.stompable, above, h.isInvincible, h.HurtInvincibleTimeLeft, h.playerVelocity.y, m.canHarmPlayer)) {
    case Outcome::Stomped: m.StompedByPlayer(hero); break;
    case Outcome::KnockedOff: m.GotHit(); break;
    case Outcome::HeroHurt: h.GotHit(); break;
    case Outcome::Nothing: break;
  }
}

}  // namespace leapling
