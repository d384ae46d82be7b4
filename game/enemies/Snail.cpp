/*
 * Holds the shell enemy's setup: the state names, the fields to be loaded and the starting look
 * and direction. Behaviour in play is left to the motion, shell and contact helpers.
 */
#include "game/enemies/Snail.h"

#include "platform/anim/Animator.h"

namespace leapling {

const lp::EnumNames& Snail::SnailStatesNames() {
  // The numbers must stay equal to the SnailStates values, since Reflect pairs this table with
  // snailState.
  static const lp::EnumNames names = {{"none", 0},    {"walking", 1}, {"shelled", 2},
                                      {"swapping", 3}, {"backing", 4}, {"dying", 5}};
  return names;
}

void Snail::Reflect(lp::FieldVisitor& v) {
  Monster::Reflect(v);
  v.Field("isPurple", isPurple);
  v.Field("swapModifier", swapModifier);
  v.Field("swapSpeed", swapSpeed);
  v.Field("Leftward", Leftward);
  v.Field("invincibleDuration", invincibleDuration);
  v.Field("invincibleTimeLeft", invincibleTimeLeft);
  v.Enum("snailState", snailState, SnailStatesNames());
  v.Field("layermaskswap", layermaskswap);
  v.Field("ShellDuration", ShellDuration);
  v.Field("ShellTimeLeft", ShellTimeLeft);
  v.Field("BackingDuration", BackingDuration);
  v.Field("BackingTimeLeft", BackingTimeLeft);
  v.Field("ScoreValueStomp", ScoreValueStomp);
  v.Field("ScoreValueSwap", ScoreValueSwap);
  v.Field("ScoreValueShot", ScoreValueShot);
}

void Snail::Awake() {
  Initialization();
  if (isPurple) anim->SetBool("isPurple", true);
  // Overrides whatever the field held before, so the enemy starts out leftward.
  Leftward = true;
}

// Repeats the setting from Awake each time the object is enabled, so the purple look does not
// depend on Awake alone.
void Snail::OnEnable() {
  if (isPurple) anim->SetBool("isPurple", true);
}

}  // namespace leapling
