/*
 * Fills the bottom five rows of a level with blocks, two rows of air, a ground row and the floor,
 * and drives the hero into the blocks from below. The lookups find a block's parts by its placed
 * name and throw when the component is not there. JumpUnder delivers one knock, and
 * WaitForKnockTimer has to follow it before the next knock counts. All state lives in the
 * LevelWorld passed in.
 */
#include "BlockLevel.h"

#include <stdexcept>

#include "game/world/BreakableBlock.h"
#include "game/world/RewardBox.h"
#include "platform/anim/Animator.h"

namespace leapling::testing {

namespace {
constexpr float kFloorTop = 1;
constexpr float kJumpVelocity = 18;  // units/s: the small hero's head would reach 4.1 above the floor
}  // namespace

LevelMap BlockMap(const std::string& blocks, const std::string& ground) {
  std::string air(blocks.size(), '.');
  return LevelMap::Bottom({blocks, air, air, ground, std::string(blocks.size(), '#')});
}

lp::Animator& BodyAnimator(const LevelWorld& level, const std::string& name) {
  return level.AnimatorAt(name + "/Body");
}

BreakableBlock& BrickNamed(const LevelWorld& level, const std::string& name) {
  auto* brick = level.Object(name + "/Body/Trigger").GetComponent<BreakableBlock>();
  if (!brick) throw std::runtime_error("no breakable block '" + name + "'");
  return *brick;
}

RewardBox& BoxNamed(const LevelWorld& level, const std::string& name) {
  auto* box = level.Object(name + "/Body/Trigger").GetComponent<RewardBox>();
  if (!box) throw std::runtime_error("no reward box '" + name + "'");
  return *box;
}

int JumpUnder(LevelWorld& level, const std::string& name, float dx) {
  lp::Vector3 block = level.Object(name).transform()->position();
  level.PutHero({block.x + dx, kFloorTop, 0}, {0, kJumpVelocity});
  // The climb ends at the block or, with nothing solid overhead, at the top of the jump, so a
  // positive result alone does not prove a knock.
  int frames = level.FramesUntil([&] { return level.hero().playerVelocity.y <= 0; }, 120);
  if (frames < 0) return frames;
  // The contact with the bump trigger is reported after the next physics step.
  level.Frames(2);
  return frames + 2;
}

void WaitForKnockTimer(LevelWorld& level) {
  level.FramesUntil([&] { return level.hero().CannotKnockBlockTimeLeft <= 0; }, 120);
}

}  // namespace leapling::testing
