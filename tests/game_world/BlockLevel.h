#pragma once
// Small levels for the block and item tests: blocks hang with their bottoms 3 units above
// the floor (map row 7 of 12), where the small hero's jump reaches them.
#include <string>

#include "support/LevelWorld.h"

namespace lp {
class Animator;
}

namespace leapling {
class BreakableBlock;
class RewardBox;
}  // namespace leapling

namespace leapling::testing {

// A 40 x 12 map: `blocks` on row 7 (its letters placed afterwards), `ground` on the row
// standing on the floor (the hero, walls, enemies).
LevelMap BlockMap(const std::string& blocks, const std::string& ground);

// The parts of a block placed under `name`.
lp::Animator& BodyAnimator(const LevelWorld& level, const std::string& name);
BreakableBlock& BrickNamed(const LevelWorld& level, const std::string& name);
RewardBox& BoxNamed(const LevelWorld& level, const std::string& name);

// Puts the hero on the floor under the block `name` (offset by `dx` units) jumping up,
// and plays until his head has met something (and the contacts that began are reported);
// the frames played, or -1.
int JumpUnder(LevelWorld& level, const std::string& name, float dx = 0);
// Plays until the hero's knock timer has run out (so that the next knock is taken).
void WaitForKnockTimer(LevelWorld& level);

}  // namespace leapling::testing
