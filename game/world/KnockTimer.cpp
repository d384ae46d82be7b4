/*
 * Grants or refuses a knock by the hero's remaining time. TryTake also restarts that time, so a
 * second call straight after a granted one is normally refused.
 */
#include "game/world/KnockTimer.h"

#include "game/player/PlayerController.h"

namespace leapling {

bool KnockTimer::Running(const PlayerController& hero) { return hero.CannotKnockBlockTimeLeft > 0; }

bool KnockTimer::TryTake(PlayerController& hero) {
  if (Running(hero)) return false;
  hero.CannotKnockBlockTimeLeft = hero.CannotKnockBlockDuration;
  return true;
}

}  // namespace leapling
