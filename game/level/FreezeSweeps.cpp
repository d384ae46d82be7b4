/*
 * Stops and restarts a level's moving parts by calling Freeze or Unfreeze on whatever a fresh
 * search finds. The pause pair wraps the transition pair, and both end in FreezeMovers or
 * UnfreezeMovers, the first of which also serves the lost and won sweeps. Search results are left
 * in LevelManager's lists until the next search replaces them.
 */
#include "game/level/FreezeSweeps.h"

#include "game/enemies/Monster.h"
#include "game/level/LevelManager.h"
#include "game/level/ScoreEarnedText.h"
#include "game/player/PlayerController.h"
#include "game/world/MovableWorldObject.h"
#include "game/world/WinningFlag.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"

namespace leapling {

bool FreezeSweeps::HeroChangingForm() const { return level_.player->isTransitionFrozen; }

void FreezeSweeps::SetActivatorEnabled(bool enabled) { level_.activatorBoxCol->SetEnabled(enabled); }

void FreezeSweeps::FreezeMovers() {
  LevelManager& l = level_;
  l.monsters = l.world()->FindObjectsOfType<Monster>();
  // No record is kept of who is frozen already, so a second sweep calls Freeze again on the same
  // enemies.
  for (Monster* m : l.monsters) m->Freeze();
  l.movingWorldObjects = l.world()->FindObjectsOfType<MovableWorldObject>();
  for (MovableWorldObject* o : l.movingWorldObjects) o->Freeze();
  if (l.winningFlag) l.winningFlag->Freeze();
}

void FreezeSweeps::UnfreezeMovers() {
  LevelManager& l = level_;
  l.monsters = l.world()->FindObjectsOfType<Monster>();
  for (Monster* m : l.monsters) m->Unfreeze();
  l.movingWorldObjects = l.world()->FindObjectsOfType<MovableWorldObject>();
  for (MovableWorldObject* o : l.movingWorldObjects) o->Unfreeze();
  if (l.winningFlag) l.winningFlag->Unfreeze();
}

void FreezeSweeps::SetFloatingTextsFrozen(bool frozen) {
  LevelManager& l = level_;
  l.scoreEarnedTexts = l.world()->FindObjectsOfType<ScoreEarnedText>();
  for (ScoreEarnedText* text : l.scoreEarnedTexts) frozen ? text->Freeze() : text->Unfreeze();
}

void FreezeSweeps::FreezeAllObjectsPause() {
  if (!HeroChangingForm()) FreezeAllObjectsTransition();
  SetFloatingTextsFrozen(true);
}

void FreezeSweeps::UnfreezeAllObjectsPause() {
  if (!HeroChangingForm()) UnfreezeAllObjectsTransition();
  SetFloatingTextsFrozen(false);
}

void FreezeSweeps::FreezeAllObjectsTransition() {
  SetActivatorEnabled(false);
  FreezeMovers();
}

void FreezeSweeps::UnfreezeAllObjectsTransition() {
  SetActivatorEnabled(true);
  UnfreezeMovers();
}

void FreezeSweeps::UnfreezeAppearedMonsterOnStart() {
  LevelManager& l = level_;
  float activatorX = l.activator->transform()->position().x;
  l.monsters = l.world()->FindObjectsOfType<Monster>();
  for (Monster* m : l.monsters) {
    // An enemy with a parent object is placed by that parent's x, one without by its own. With the
    // activation area at x = 12, an enemy at 11.9 is woken here and one at exactly 12 is not.
    lp::GameObject* body = m->gameObject()->parent();
    float x = (body ? body : m->gameObject())->transform()->position().x;
    if (x < activatorX) {
      m->appeared = true;
      m->Unfreeze();
    }
  }
}

}  // namespace leapling
