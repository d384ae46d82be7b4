/*
 * Makes AdManager known to the component registry and binds its two show methods to the names that
 * buttons call.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AdManager.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterServicesComponents() {
  lp::ComponentRegistry::Instance()
      .Register<AdManager>()
      .Method("ShowRewardedVideo", &AdManager::ShowRewardedVideo)
      .Method("ShowRewardedVideoReborn", &AdManager::ShowRewardedVideoReborn);
}

}  // namespace leapling
