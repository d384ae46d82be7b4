/*
 * Runs an enemy's two deaths on the fields of the Monster it refers to. Both take the enemy out of
 * play first. A stomp then starts a countdown that DetectFadeWait runs down before Fading lowers
 * the alpha, while a knock-off goes straight to ThrowDown.
 */
#include "game/enemies/MonsterDeath.h"

#include "game/audio/GameSoundManager.h"
#include "game/enemies/Monster.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling {

void MonsterDeath::LeavePlay() {
  Monster& m = monster_;
  m.rb2D->SetIsKinematic(true);
  m.rb2D->SetVelocity(m.vectorZero.xy());
  m.gameObject()->SetLayer(Monster::kOutOfPlayLayer);
  m.body()->SetLayer(Monster::kOutOfPlayLayer);
}

void MonsterDeath::Stomped() {
  Monster& m = monster_;
  m.canHarmPlayer = false;
  m.anim->SetBool("isStomped", true);
  m.gameSoundManager->Play("enemyFlattened");
  m.isStomped = true;
  m.isDying = true;
  LeavePlay();
  // Assigned rather than added, so the bounce is equally high however fast the hero was falling.
  m.player->playerVelocity.y = m.PlayerBounceForce;
  m.levelManager->IncreaseScore(m.KillScoreValue, m.trans->position());
  m.WaitSecBeforeFadeLeft = m.WaitSecBeforeFade;
}

void MonsterDeath::KnockedOff() {
  Monster& m = monster_;
  m.canHarmPlayer = false;
  m.anim->SetBool("isKilled", true);
  m.isDying = true;
  LeavePlay();
  m.levelManager->IncreaseScore(m.KillScoreValue, m.trans->position());
  // Must follow LeavePlay, which would otherwise leave the body kinematic and still.
  m.ThrowDown();
  m.gameSoundManager->Play("enemyKilled");
}

// Gives the body back to gravity; the layer set by LeavePlay is not touched.
void MonsterDeath::ThrowDown() {
  lp::Rigidbody2D& body = *monster_.rb2D;
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.SetGravityScale(kThrowDownGravityScale);
  body.SetVelocity({0, kThrowDownVelocity});
}

void MonsterDeath::DetectFadeWait() {
  Monster& m = monster_;
  m.WaitSecBeforeFadeLeft -= lp::Time::deltaTime();
  if (m.WaitSecBeforeFadeLeft <= 0) {
    m.FadeLeft = 1;
    // The flags change over together, so the wait ends as the fade begins.
    m.isStomped = false;
    m.isFading = true;
  }
}

void MonsterDeath::Fading() {
  Monster& m = monster_;
  m.FadeLeft -= m.FadeRate;
  lp::Color current = m.spriteRend->color;
  m.color = {current.r, current.g, current.b, m.FadeLeft};
  m.spriteRend->color = m.color;
  // Stops when less than one further step of alpha is left. With a FadeRate of 0.3 the alpha goes
  // 0.7, 0.4, 0.1, and the third call switches the enemy off.
  if (m.FadeLeft < m.FadeRate) {
    m.Disable();
    m.isFading = false;
  }
}

void MonsterDeath::Disable() {
  monster_.gameObject()->SetActive(false);
  monster_.body()->SetActive(false);
}

}  // namespace leapling
