#include "game/level/LevelClock.h"

#include "game/audio/GameSoundManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
// Below this many whole seconds left the hurry-up warning starts.
constexpr int kHurryUpSeconds = 50;
// The level runs out when the time left is not greater than this.
constexpr float kTimeOutAt = -1.f;
}  // namespace

void LevelClock::Step() {
  LevelManager& l = level_;
  if (!(l.GameSecLeft > kTimeOutAt)) {
    l.player->Starts_Dying();
  } else if (l.GameSecLeftRunning && !l.isTimeFrozen) {
    DecreaseGameSecleft();
  }
}

void LevelClock::DecreaseGameSecleft() {
  LevelManager& l = level_;
  l.NewGameSecLeft = l.GameSecLeft - lp::Time::deltaTime();
  int wholeOld = static_cast<int>(l.GameSecLeft);  // truncation toward zero
  int wholeNew = static_cast<int>(l.NewGameSecLeft);
  if (wholeOld != wholeNew) l.GameSecLeftText->text = l.NumberString(wholeOld);
  l.GameSecLeft = l.NewGameSecLeft;
  if (wholeNew < kHurryUpSeconds && !l.HurryUpAlready) StartHurryUp();
}

void LevelClock::StartHurryUp() {
  LevelManager& l = level_;
  l.HurryUpObject->SetActive(true);
  l.HurryUpAnimator->Play("hurryup_flash");
  l.gameSoundManager->Play("clockTicking");
  l.HurryUpAlready = true;
  l.HurryUpFlashing = true;
}

void LevelClock::SetHurryUpSpeed(float speed) {
  if (level_.HurryUpFlashing) level_.HurryUpAnimator->SetSpeed(speed);
}

}  // namespace leapling
