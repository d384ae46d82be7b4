/*
 * Mirrors the bird at each marker and sets the next target itself, because these overrides replace
 * the base handlers that would have.
 */
#include "game/enemies/Birdy.h"

#include "platform/core/GameObject.h"

namespace leapling {

void Birdy::ReachedPosition1() {
  trans->SetLocalScale({-1, 1, 0});
  targetPosition = Position2;
}

void Birdy::ReachedPosition2() {
  trans->SetLocalScale({1, 1, 0});
  targetPosition = Position1;
}

}  // namespace leapling
