/*
 * Adds the stone fields to the reflected data and, at each marker, mirrors the bird and picks the
 * opposite marker, since the base handlers that would do so are replaced.
 */
#include "game/enemies/BombBird.h"

#include "platform/core/GameObject.h"

namespace leapling {

void BombBird::Reflect(lp::FieldVisitor& v) {
  LoopingMonster::Reflect(v);
  v.Field("nextStoneSpawnTime", nextStoneSpawnTime);
  v.Field("nextStoneSpwanLeft", nextStoneSpwanLeft);
  v.Field("haveStone", haveStone);
}

void BombBird::ReachedPosition1() {
  trans->SetLocalScale({-1, 1, 1});
  targetPosition = Position2;
}

void BombBird::ReachedPosition2() {
  trans->SetLocalScale({1, 1, 1});
  targetPosition = Position1;
}

}  // namespace leapling
