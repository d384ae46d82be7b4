/*
 * Adds four collectable classes to the shared registry. Only Coin_Glitter registers a method,
 * DestroyIt, under the name by which the end of its animation calls it.
 */
#include "game/world/CollectableComponents.h"

#include "game/world/CollectableCoin.h"
#include "game/world/Coin_Glitter.h"
#include "game/world/InvincibleFood.h"
#include "game/world/TransformFood.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterCollectableComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<CollectableCoin>();
  registry.Register<Coin_Glitter>().Method("DestroyIt", &Coin_Glitter::DestroyIt);
  registry.Register<TransformFood>();
  registry.Register<InvincibleFood>();
}

}  // namespace leapling
