#pragma once
// The one knock timer the hero carries for every block: a block takes a knock only while
// the hero's `CannotKnockBlockTimeLeft` is 0 or less, and a knock it takes sets that to
// the hero's `CannotKnockBlockDuration` (s). So one jump against two neighbouring blocks
// knocks only the one whose contact is reported first. The hero counts the time down.
namespace leapling {

class PlayerController;

struct KnockTimer {
  // True, with the timer taken, when the hero may knock a block now.
  static bool TryTake(PlayerController& hero);
  static bool Running(const PlayerController& hero);
};

}  // namespace leapling
