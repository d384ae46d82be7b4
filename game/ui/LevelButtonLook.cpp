/*
 * Works out how a level button looks and applies it. KindFor sorts the level into locked, coming
 * soon or unlocked, and Apply turns that into pictures, visibility and whether the button can be
 * pressed. The picture helpers only choose a sprite and change nothing.
 */
#include "game/ui/LevelButtonLook.h"

#include "game/progress/GameManager.h"
#include "game/ui/Level_Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
constexpr int kLastPlainLock = 40;
constexpr int kLastSnowLock = 60;
constexpr int kLastPlainLockAgain = 80;
}  // namespace

LevelButtonLook::Kind LevelButtonLook::KindFor(int levelNo, int levelsUnlocked, bool installed) {
  // Tested first, so a level beyond the last one still shows a lock until the player's progress
  // reaches it. With 5 levels unlocked, level 6 is locked whether installed or not.
  if (levelsUnlocked < levelNo) return Kind::Locked;
  if (levelNo > GameManager::levelCount) return Kind::ComingSoon;
  return installed ? Kind::Unlocked : Kind::Locked;
}

const lp::SpriteRef& LevelButtonLook::LockPicture(const Level_Button& button) {
  // The limits are inclusive and checked in rising order: 40 gets the plain lock, 41 to 60 the
  // snow lock, 61 to 80 the plain one again, and 81 upwards `locked_v`.
  int n = button.level_no;
  if (n <= kLastPlainLock) return button.locked;
  if (n <= kLastSnowLock) return button.locked_snow;
  if (n <= kLastPlainLockAgain) return button.locked;
  return button.locked_v;
}

const lp::SpriteRef* LevelButtonLook::StarPicture(const Level_Button& button, int stars) {
  switch (stars) {
    case 0: return &button.star_0;
    case 1: return &button.star_1;
    case 2: return &button.star_2;
    case 3: return &button.star_3;
    default: return nullptr;
  }
}

void LevelButtonLook::Apply(Level_Button& button, Kind kind, int bestStars) {
  button.unlocked = kind == Kind::Unlocked;
  button.myButton->SetInteractable(button.unlocked);
  button.star_object->SetActive(button.unlocked);
  button.numberText->gameObject()->SetActive(button.unlocked);
  switch (kind) {
    case Kind::Locked: button.button_image->sprite = LockPicture(button); break;
    case Kind::ComingSoon: button.button_image->sprite = button.comingSoon; break;
    case Kind::Unlocked:
      // A star count outside 0 to 3 yields no picture, and the star image then keeps the sprite it
      // has.
      if (const lp::SpriteRef* picture = StarPicture(button, bestStars)) button.star_image->sprite = *picture;
      break;
  }
}

}  // namespace leapling
