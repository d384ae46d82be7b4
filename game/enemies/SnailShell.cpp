/*
 * Applies the three events that change the shell enemy from outside its frame step. Each one sets
 * snailState along with the velocity, score, sound and animation that belong to it, and
 * SnailMotion carries on from that state. Stomp and Kick also restart invincibleTimeLeft, which
 * SnailContact checks before it accepts another touch.
 */
#include "game/enemies/SnailShell.h"

#include "game/audio/GameSoundManager.h"
#include "game/enemies/Snail.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace leapling {

using States = Snail::SnailStates;

bool SnailShell::Above(const lp::Collider2D& hero) const {
  return hero.gameObject()->transform()->position().y - snail_.stompLevel->transform()->position().y > 0;
}

void SnailShell::Stomp(lp::Collider2D* /*hero*/) {
  Snail& s = snail_;
  s.rb2D->SetMass(kShellMass);
  s.rb2D->SetVelocity({0, 0});
  s.anim->SetBool("isShelled", true);
  s.snailState = States::shelled;
  s.gameSoundManager->Play("enemyKilled");
  s.levelManager->IncreaseScore(s.ScoreValueStomp, s.trans->position());
  s.ShellTimeLeft = s.ShellDuration;
  s.player->playerVelocity.y = s.PlayerBounceForce;
  // Zeroed after the payment above, so a later stomp passes a score of 0.
  s.ScoreValueStomp = 0;
  s.invincibleTimeLeft = s.invincibleDuration;
}

void SnailShell::Kick(lp::Collider2D* hero) {
  Snail& s = snail_;
  s.levelManager->IncreaseScore(s.ScoreValueSwap, s.trans->position());
  s.snailState = States::swapping;
  s.gameSoundManager->Play("enemyKilled");
  s.swapSpeed = s.MoveSpeed * s.swapModifier;
  // At equal x this is false, which sends the shell right.
  bool heroOnTheRight = hero->gameObject()->transform()->position().x > s.trans->position().x;
  // Must come before Signed, which reads the direction set here. With the hero at x 5, the shell
  // at 4 and a slide speed of 6, the shell faces left and gets -6.
  s.motion_.Face(heroOnTheRight);
  s.rb2D->SetVelocity({s.motion_.Signed(s.swapSpeed), 0});
  s.invincibleTimeLeft = s.invincibleDuration;
  // A hero who kicks from the side keeps his own vertical speed.
  if (Above(*hero)) s.player->playerVelocity.y = s.PlayerBounceForce;
  s.ScoreValueSwap = 0;
}

void SnailShell::Kill() {
  Snail& s = snail_;
  // A second hit on a dying enemy ends here, so the score is not paid twice.
  if (s.Is(States::none) || s.Is(States::dying)) return;
  s.canHarmPlayer = false;
  s.levelManager->IncreaseScore(s.ScoreValueShot, s.trans->position());
  s.rb2D->SetIsKinematic(true);
  s.rb2D->SetVelocity({0, 0});
  s.gameObject()->SetLayer(Monster::kOutOfPlayLayer);
  s.body()->SetLayer(Monster::kOutOfPlayLayer);
  s.anim->SetBool("isDying", true);
  s.gameSoundManager->Play("enemyKilled");
  s.isDying = true;
  s.snailState = States::dying;
  // Comes last, because the kinematic hold and zero velocity set above would cancel the throw.
  s.ThrowDown();
}

}  // namespace leapling
