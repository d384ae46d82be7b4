/*
 * Makes GameManager known to the component registry and exposes a set of its operations under
 * string names.
 */
#include "game/progress/ProgressComponents.h"

#include "game/progress/GameManager.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterProgressComponents() {
  // The strings are what buttons and animation events call by, so they must stay the same even
  // when a C++ method is renamed.
  lp::ComponentRegistry::Instance()
      .Register<GameManager>()
      .Method("LoadGameData", &GameManager::LoadGameData)
      .Method("UnlockLevel", &GameManager::UnlockLevel)
      .Method("ViewedComic", &GameManager::ViewedComic)
      .Method("ViewedTutorial", &GameManager::ViewedTutorial)
      .Method("AddGem", &GameManager::AddGem)
      .Method("ReduceGem", &GameManager::ReduceGem)
      .Method("PlayerToNormal", &GameManager::PlayerToNormal)
      .Method("PlayerToSuper", &GameManager::PlayerToSuper)
      .Method("TurnSound", &GameManager::TurnSound)
      .Method("PlayerRates", &GameManager::PlayerRates)
      .Method("PlayerRatesAgain", &GameManager::PlayerRatesAgain);
}

}  // namespace leapling
