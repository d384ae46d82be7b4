/*
 * Checks what the first resume does with add-ons that are marked as pending on the level. Each
 * case sets the hero's form and the two pending flags before play, runs the level until it is in
 * play, and then compares form, invincibility, sounds and timer.
 */
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/player/PlayerController.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;
using Form = PlayerController::PlayerStates;

struct AddOnCase {
  const char* what;
  bool toSuper;
  bool invincible;
  // Puts the hero in the Super form beforehand, so that a pending growth has nothing left to
  // change.
  bool heroBigAlready;
  Form formAfter;
  bool invincibleAfter;
  int transitUpSounds;
};

class AddOnResumeTest : public ::testing::TestWithParam<AddOnCase> {};

// Add-ons bought before play wait for the first resume, which applies them once.
TEST_P(AddOnResumeTest, PendingAddOnsAreAppliedAtTheResume) {
  const AddOnCase& c = GetParam();
  LevelWorld level;
  level.Frame();
  PlayerController& hero = *level.level().player;
  // Set before play starts, because the resume inside PlayUntilInGame uses up the flags.
  if (c.heroBigAlready) hero.playerState = Form::Super;
  level.level().toSuperPending = c.toSuper;
  level.level().invinciblePending = c.invincible;
  ASSERT_GT(level.PlayUntilInGame(), 0) << c.what;
  EXPECT_EQ(hero.playerState, c.formAfter) << c.what;
  EXPECT_EQ(hero.isInvincible, c.invincibleAfter) << c.what;
  EXPECT_EQ(level.SoundsPlayed("TransitUp"), c.transitUpSounds) << c.what;
  EXPECT_FALSE(level.level().toSuperPending) << c.what;
  EXPECT_FALSE(level.level().invinciblePending) << c.what;
  EXPECT_EQ(level.level().GameSecLeftRunning, c.formAfter != Form::Normal2Super)
      << c.what << ": a form change stops the timer until it ends";
}

// Growth for a hero who is already big still sounds once and clears its flag, but starts no form
// change, so the timer runs. Both add-ons together also sound only once.
INSTANTIATE_TEST_SUITE_P(
    AddOns, AddOnResumeTest,
    ::testing::Values(AddOnCase{"none", false, false, false, Form::Normal, false, 0},
                      AddOnCase{"growth", true, false, false, Form::Normal2Super, false, 1},
                      AddOnCase{"growth while big", true, false, true, Form::Super, false, 1},
                      AddOnCase{"invincibility", false, true, false, Form::Normal, true, 1},
                      AddOnCase{"both", true, true, false, Form::Normal2Super, true, 1}));

}  // namespace
}  // namespace leapling::testing
