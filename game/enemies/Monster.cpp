/*
 * Ties an enemy's life together: Initialization finds its parts and freezes it, the activator's
 * contact releases it, and Update then hands each frame to the walking or death helper according
 * to the state flags. Contacts with the hero go to the contact helper. The helpers work on this
 * object's own fields, so the flags are shared by all of them. Freeze and UnfreezeOnLayer are a
 * pair, joined by velocityBeforeFreeze.
 */
#include "game/enemies/Monster.h"

#include <cassert>

#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling {

void Monster::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("MoveSpeed", MoveSpeed);
  v.Field("appeared", appeared);
  v.Field("isDying", isDying);
  v.Field("frozen", frozen);
  v.Field("velocityBeforeFreeze", velocityBeforeFreeze);
  v.Field("isSmart", isSmart);
  v.Field("canHarmPlayer", canHarmPlayer);
  // isSmart has to be visited above this line, because the condition is the value it holds at this
  // moment.
  v.RequiredWhen("leftmost", leftmost, isSmart, "isSmart");
  v.RequiredWhen("rightmost", rightmost, isSmart, "isSmart");
  v.Field("isColliding", isColliding);
  v.RequiredWhen("castStartPoint", castStartPoint, turnsAtWalls_, "the kind turns at walls");
  v.RequiredWhen("castEndPoint", castEndPoint, turnsAtWalls_, "the kind turns at walls");
  v.Field("layermask", layermask);
  v.Field("stompable", stompable);
  v.Field("PlayerBounceForce", PlayerBounceForce);
  v.Field("isStomped", isStomped);
  v.Field("isFading", isFading);
  v.Field("WaitSecBeforeFade", WaitSecBeforeFade);
  v.Field("WaitSecBeforeFadeLeft", WaitSecBeforeFadeLeft);
  // The range starts above zero because the fade takes this much alpha off per frame, and a rate
  // of 0 would never end it. At 1e-4 a fade from 1 lasts about 10,000 frames.
  v.Field("FadeRate", FadeRate, lp::FieldRange{1e-4, 1e6});
  v.Field("FadeLeft", FadeLeft);
  v.Field("KillScoreValue", KillScoreValue);
}

lp::GameObject* Monster::body() const { return gameObject()->parent(); }

bool Monster::LevelInPlay() const { return levelManager->gameState == LevelManager::GameStates::InGame; }

void Monster::Initialization() {
  rb2D = GetComponentInParent<lp::Rigidbody2D>();
  anim = GetComponent<lp::Animator>();
  spriteRend = GetComponent<lp::SpriteRenderer>();
  boxCol = GetComponent<lp::BoxCollider2D>();
  trans = transform();
  vectorZero = {0, 0, 0};
  assert(body() && rb2D && anim && spriteRend && boxCol &&
         "an enemy object sits under its body, with a rigid body above it, an animator, a sprite and a box");
  const lp::World& w = *world();
  levelManager = &LevelLookup::Level(w);
  gameSoundManager = &LevelLookup::Sounds(w);
  gameManager = &LevelLookup::Store(w);
  player = &LevelLookup::Hero(w);
  playerRb2D = player->GetComponent<lp::Rigidbody2D>();
  canHarmPlayer = true;
  isDying = false;
  stompLevel = gameObject()->FindChild("StompLevel");
  assert(stompLevel && "an enemy object has a child marker StompLevel");
  // Must come before Freeze, which saves the body's current velocity: a MoveSpeed of -2 is stored
  // as (-2, 0) and given back at the first unfreeze.
  rb2D->SetVelocity({MoveSpeed, 0});
  Freeze();
  SetFrozen(frozen);  // also when the data had it frozen already, which Freeze skips
}

void Monster::Update() {
  if (!LevelInPlay() || frozen) return;
  if (appeared && !isDying)
    walking_.Step();
  else if (isStomped)
    DetectFadeWait();
  else if (isFading)
    Fading();
}

void Monster::OnTriggerEnter2D(lp::Collider2D* other) {
  lp::GameObject& o = *other->gameObject();
  if (o.CompareTag("Activator")) {
    if (!appeared) {
      // Set before Unfreeze, which does nothing for an enemy that has not appeared. If the level
      // is not in play the flag still stays set, so a later Unfreeze can release the enemy.
      appeared = true;
      Unfreeze();
    }
  } else if (o.CompareTag("Player")) {
    contact_.TouchedByHero(other);
  } else if (o.CompareTag("Left_Shredder")) {
    // Switching off the parent takes the enemy object below it out of the scene too.
    body()->SetActive(false);
  }
}

void Monster::DetectSideCollide() { walking_.DetectSideCollide(); }
void Monster::GotHit() { death_.KnockedOff(); }
void Monster::StompedByPlayer(lp::Collider2D* /*collider*/) { death_.Stomped(); }

void Monster::Freeze() {
  // A second pass would save the zero velocity set below and lose the real one.
  if (frozen) return;
  velocityBeforeFreeze = rb2D->velocity();
  rb2D->SetIsKinematic(true);
  rb2D->SetVelocity(vectorZero.xy());
  gameObject()->SetLayer(kOutOfPlayLayer);
  anim->SetSpeed(0);
  SetFrozen(true);
}

void Monster::UnfreezeOnLayer(int layer) {
  if (!appeared || !LevelInPlay()) return;
  anim->SetSpeed(1);
  SetFrozen(false);
  // A flattened or fading enemy keeps the kinematic, motionless body it was frozen with; a
  // knocked-off one passes this test and resumes its fall.
  if (!isStomped && !isFading) {
    rb2D->SetIsKinematic(false);
    rb2D->SetVelocity(velocityBeforeFreeze);
  }
  if (!isDying) gameObject()->SetLayer(layer);
}

void Monster::SetFrozen(bool value) {
  frozen = value;
  // A kind that updates while frozen keeps its place in the pass, so its own step must test frozen
  // before moving anything.
  SetPassesSkipped(kUpdatePass, frozen && !UpdatesWhileFrozen());
}

}  // namespace leapling
