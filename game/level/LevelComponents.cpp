/*
 * Makes the level's component classes known to the component registry, together with the methods
 * that can be called on them by name. The input relays, the pause and sound buttons, the panels'
 * buttons and the win at the flag all enter LevelManager through this table.
 */
#include "game/level/LevelComponents.h"

#include "game/level/LevelManager.h"
#include "game/level/ScoreEarnedText.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

// Each name is a string kept apart from its method pointer. Renaming a C++ method therefore leaves
// the string as it was, and changing the string cuts off whatever calls the method by the old one.
void RegisterLevelComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<LevelManager>()
      .Method("SetPlayerJumpButtonDown", &LevelManager::SetPlayerJumpButtonDown)
      .Method("SetPlayerJumpButtonUp", &LevelManager::SetPlayerJumpButtonUp)
      .Method("SetPlayerShootButtonDown", &LevelManager::SetPlayerShootButtonDown)
      .Method("SetPlayerShootButtonUp", &LevelManager::SetPlayerShootButtonUp)
      .Method("SetPlayerIsMoveLeft", &LevelManager::SetPlayerIsMoveLeft)
      .Method("SetPlayerIsMoveRight", &LevelManager::SetPlayerIsMoveRight)
      .Method("SetPlayerNotMoveLeft", &LevelManager::SetPlayerNotMoveLeft)
      .Method("SetPlayerNotMoveRight", &LevelManager::SetPlayerNotMoveRight)
      .Method("PauseGame", &LevelManager::PauseGame)
      .Method("UnPauseGame", &LevelManager::UnPauseGame)
      .Method("SetSound", &LevelManager::SetSound)
      .Method("HideShootButton", &LevelManager::HideShootButton)
      .Method("ShowShootButton", &LevelManager::ShowShootButton)
      .Method("ReachedWinningFlag", &LevelManager::ReachedWinningFlag)
      .Method("Rebornclicked", &LevelManager::Rebornclicked)
      .Method("StartRestart", &LevelManager::StartRestart)
      .Method("StartNextLevel", &LevelManager::StartNextLevel)
      .Method("StartLoadMenu", &LevelManager::StartLoadMenu)
      .Method("AskRatePanelYes", &LevelManager::AskRatePanelYes)
      .Method("AskRatePanelNo", &LevelManager::AskRatePanelNo)
      .Method("OpenLink", &LevelManager::OpenLink)
      .Method("ViewAdPressed", &LevelManager::ViewAdPressed)
      .Method("ViewAdPressedReborn", &LevelManager::ViewAdPressedReborn)
      .Method("AddOnWithPause", &LevelManager::AddOnWithPause)
      .Method("AddOnWithoutPause", &LevelManager::AddOnWithoutPause)
      .Method("SkinButtonPressed", &LevelManager::SkinButtonPressed);
  // Destroyit is the one method of the floating score text that is exposed by name.
  registry.Register<ScoreEarnedText>().Method("Destroyit", &ScoreEarnedText::Destroyit);
}

}  // namespace leapling
