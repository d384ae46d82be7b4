/*
 * Turns the hero's touch on the bump trigger into a bump or a shatter of the block body above it.
 * Awake gathers the body's parts and the level's shared objects, and OnTriggerEnter2D passes a
 * touch on to Knocked only if KnockTimer grants it. The flag shattered_ is set by Shatter, read by
 * Unfreeze and cleared by the next OnEnable.
 */
#include "game/world/BreakableBlock.h"

#include <array>
#include <cassert>

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelLookup.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/world/KnockTimer.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace leapling {

namespace {
const std::array<const char*, 6> kStillStates = {
    "breakable_green_still", "breakable_desert_still",      "breakable_castle_still",
    "breakable_ice_still",   "breakable_underground_still", "breakable_volcanic_still",
};
}  // namespace

// The range is checked before the cast because a negative look turned into size_t would become a
// huge index. Look 5 gives "breakable_volcanic_still"; 6 and -1 both give "".
std::string BreakableBlock::StillState(int look) {
  return look >= 0 && look < static_cast<int>(kStillStates.size()) ? kStillStates[static_cast<size_t>(look)] : "";
}

void BreakableBlock::Reflect(lp::FieldVisitor& v) {
  MovableWorldObject::Reflect(v);
  v.Field("world", world);
  v.Field("ScoreValue", ScoreValue);
}

void BreakableBlock::Awake() {
  parentAnim = GetComponentInParent<lp::Animator>();
  // The box is taken from the direct parent, so a box collider on the trigger's own object cannot
  // be picked up in its place.
  lp::GameObject* body = gameObject()->parent();
  boxCol = body ? body->GetComponent<lp::BoxCollider2D>() : nullptr;
  spriteRend = GetComponentInParent<lp::SpriteRenderer>();
  assert(parentAnim && boxCol && spriteRend && "a bump trigger sits below a block body with an animator, box and sprite");
  const lp::World& w = *gameObject()->world();
  player = &LevelLookup::Hero(w);
  levelMan = &LevelLookup::Level(w);
  gameSoundManager = &LevelLookup::Sounds(w);
}

void BreakableBlock::OnEnable() {
  parentAnim->SetSpeed(1);
  shattered_ = false;
  boxCol->SetEnabled(true);
  std::string still = StillState(world);
  if (!still.empty()) parentAnim->Play(still);
}

void BreakableBlock::OnTriggerEnter2D(lp::Collider2D* other) {
  // The tag is tested first because TryTake has a side effect: it restarts the hero's timer, which
  // a touch by some other object must not use up.
  if (other->gameObject()->CompareTag("Player") && KnockTimer::TryTake(*player)) Knocked();
}

void BreakableBlock::Knocked() {
  player->playerVelocity.y = kKnockedHeroVelocity;
  if (player->playerState == PlayerController::PlayerStates::Super) {
    Shatter();
  } else {
    parentAnim->SetBool("isJump", true);
    gameSoundManager->Play("brickBumped");
  }
}

void BreakableBlock::Shatter() {
  // The flag is set at once, while the holder stays on until the animation's end calls
  // KnockableBlock::DestroyIt. A freeze and unfreeze in between must find it set, or the box would
  // come back.
  shattered_ = true;
  boxCol->SetEnabled(false);
  spriteRend->SetEnabled(false);
  parentAnim->SetBool("isBreak", true);
  gameSoundManager->Play("brickSmashed");
  levelMan->IncreaseScore(ScoreValue);
}

void BreakableBlock::Freeze() {
  parentAnim->SetSpeed(0);
  boxCol->SetEnabled(false);
}

void BreakableBlock::Unfreeze() {
  parentAnim->SetSpeed(1);
  if (!shattered_) boxCol->SetEnabled(true);
}

}  // namespace leapling
