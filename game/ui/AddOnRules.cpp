/*
 * Decides whether an add-on button is spent and carries out its purchase. No list of purchases is
 * kept: the answer is derived from the hero's state and the level's flags. Show copies it into the
 * option's `already`, which Buy tests first, so Buy ends by refreshing the button to block a
 * second payment.
 */
#include "game/ui/AddOnRules.h"

#include <string>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameManager.h"
#include "game/ui/AddOnOption.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

bool AddOnRules::InEffect(const AddOnOption& option) {
  const LevelManager& level = *option.levelManager;
  switch (option.buttonNo) {
    case AddOnOption::kBigForm:
      // The pending flag counts too, so the button is spent from the moment of purchase, while the
      // hero is still in the normal state.
      return option.player->playerState != PlayerController::PlayerStates::Normal || level.toSuperPending;
    case AddOnOption::kInvincibility: return option.player->isInvincible || level.invinciblePending;
    case AddOnOption::kTimeFreeze: return level.isTimeFrozen;
    default: return false;
  }
}

void AddOnRules::Show(AddOnOption& option) {
  option.already = false;
  option.priceText->text = std::to_string(option.buttonPrice);
  option.already = InEffect(option);
  option.gemImage->gameObject()->SetActive(!option.already);
  option.priceText->gameObject()->SetActive(!option.already);
  option.buttonImage->sprite = option.already ? option.enabledSprite : option.normalSprite;
}

void AddOnRules::Buy(AddOnOption& option) {
  if (option.already) return;
  GameManager& progress = *option.gameManager;
  // Owning exactly the price is enough: for a price of 10, 10 gems buy the add-on and 9 open the
  // gems panel.
  if (progress.gemsOwned < option.buttonPrice) {
    option.otherDialogsManager->GemsPanelFadeIn();
    return;
  }
  LevelManager& level = *option.levelManager;
  switch (option.buttonNo) {
    case AddOnOption::kBigForm: level.toSuperPending = true; break;
    case AddOnOption::kInvincibility: level.invinciblePending = true; break;
    case AddOnOption::kTimeFreeze: level.isTimeFrozen = true; break;
    default: break;
  }
  progress.ReduceGem(option.buttonPrice);
  option.otherDialogsManager->CallUpdateGemsText();
  // Has to follow the switch above, since InEffect reads the flags set there; called earlier, it
  // would leave the button open to another payment.
  Show(option);
  if (option.buttonNo == AddOnOption::kBigForm) progress.PlayerToSuper();
}

}  // namespace leapling
