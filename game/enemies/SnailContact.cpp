/*
 * Routes the shell enemy's trigger contacts by the other object's tag. The hero's collider is
 * remembered from Began to Ended, which lets StillTouched retry the kick on later physics steps.
 * Kicks, stomps and kills go through Snail, whose state and invincibleTimeLeft decide what a touch
 * may do.
 */
#include "game/enemies/SnailContact.h"

#include <cassert>

#include "game/enemies/Snail.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace leapling {

using States = Snail::SnailStates;

void SnailContact::Began(lp::Collider2D* other) {
  Snail& s = snail_;
  lp::GameObject& o = *other->gameObject();
  if (o.CompareTag("Activator")) {
    Activate();
  } else if (o.CompareTag("Left_Shredder") || (o.CompareTag("Sweeping_Shredder") && s.Is(States::swapping))) {
    s.body()->SetActive(false);
  } else if ((o.CompareTag("MonsterBallKnock") || o.CompareTag("MonsterKnockOnly")) && s.Is(States::swapping)) {
    RanInto(o);
  }
  if (o.CompareTag("Player")) {
    hero_ = other;
    TouchedByHero(other);
  }
}

void SnailContact::Ended(lp::Collider2D* other) {
  // The end of a contact with some other collider leaves the hero's touch standing.
  if (other == hero_) hero_ = nullptr;
}

void SnailContact::StillTouched() {
  if (hero_) KickIfLoose(hero_);
}

void SnailContact::Activate() {
  Snail& s = snail_;
  // Makes later activator contacts harmless: without it, one would set a shelled or dying enemy
  // walking again.
  if (s.appeared) return;
  s.appeared = true;
  s.Unfreeze();
  s.snailState = States::walking;
}

void SnailContact::RanInto(lp::GameObject& enemy) {
  Snail& s = snail_;
  s.monster = enemy.GetComponentInChildren<Monster>();
  assert(s.monster && "an object tagged as an enemy carries one, on it or below it");
  s.monster->GotHit();
}

void SnailContact::KickIfLoose(lp::Collider2D* hero) {
  Snail& s = snail_;
  // A backing shell skips the countdown test; a still one has to wait for it.
  if (s.Is(States::backing) || (s.Is(States::shelled) && s.invincibleTimeLeft <= 0)) {
    s.anim->SetBool("isBacking", false);
    s.TurnSwap(hero);
  }
}

void SnailContact::TouchedByHero(lp::Collider2D* hero) {
  Snail& s = snail_;
  PlayerController& h = *s.player;
  const bool above = s.shell_.Above(*hero);
  // May change the state and restart the countdown that the next line reads. With an
  // invincibleDuration of 0.5, a kicked shell is swapping with 0.5 s left, so this same touch goes
  // no further and cannot hurt the hero.
  KickIfLoose(hero);
  if (!(s.Is(States::walking) || s.Is(States::swapping)) || s.invincibleTimeLeft > 0) return;
  const bool blinking = h.HurtInvincibleTimeLeft > 0;
  if (above) {
    if (!blinking || h.playerVelocity.y < 0) s.PlayerStompsWalkorswap(hero);
  } else if (blinking) {
    // Comes before the star test, so a blinking hero does not kill the enemy even when
    // isInvincible is set.
    return;
  } else if (h.isInvincible) {
    s.GotHit();
  } else if (s.canHarmPlayer) {
    h.GotHit();
  }
}

}  // namespace leapling
