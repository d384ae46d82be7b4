#include "game/player/HeroInput.h"

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace leapling {

void HeroInput::SetIsMoveRight() {
  hero_.isMoveLeft = false;
  hero_.isMoveRight = true;
}

void HeroInput::SetIsMoveLeft() {
  hero_.isMoveLeft = true;
  hero_.isMoveRight = false;
}

void HeroInput::DetectKeyPress() {
  using lp::Input;
  using lp::Key;
  if (Input::GetKeyDown(Key::Right)) SetIsMoveRight();
  if (Input::GetKeyDown(Key::Left)) SetIsMoveLeft();
  if (Input::GetKeyUp(Key::Right)) hero_.SetNotMoveRight();
  if (Input::GetKeyUp(Key::Left)) hero_.SetNotMoveLeft();
  // JumpButtonDown itself asks for the ground or the water.
  if (Input::GetKeyDown(Key::Space)) hero_.JumpButtonDown();
  if (Input::GetKeyUp(Key::Space)) hero_.JumpButtonUp();
  if (Input::GetKeyDown(Key::Z)) hero_.ShootButtonDown();
}

void HeroInput::FollowHeld(bool keys) {
  using lp::Input;
  using lp::Key;
  const LevelManager& level = *hero_.levelManager;
  bool right = (keys && Input::GetKey(Key::Right)) || level.rightButton->isPressed();
  bool left = (keys && Input::GetKey(Key::Left)) || level.leftButton->isPressed();
  // A press in this very frame is a new press, which the keyboard's edges still see.
  bool jump = (keys && Input::GetKey(Key::Space) && !Input::GetKeyDown(Key::Space)) || level.jumpButton->isPressed();
  if (!right) hero_.isMoveRight = false;
  if (!left) hero_.isMoveLeft = false;
  // With both held, a direction already running goes on; otherwise right, as the
  // movement itself prefers it.
  if (!hero_.isMoveRight && !hero_.isMoveLeft) {
    if (right) SetIsMoveRight();
    else if (left) SetIsMoveLeft();
  }
  hero_.jump_.FollowHeld(jump);
}

}  // namespace leapling
