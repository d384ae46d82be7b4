/*
 * Adds four block classes to the one shared registry. KnockableBlock also registers two methods
 * under their names, which is how its animations reach them, so a renamed string breaks that link.
 */
#include "game/world/BlockComponents.h"

#include "game/world/BreakableBlock.h"
#include "game/world/FlyingCoin.h"
#include "game/world/KnockableBlock.h"
#include "game/world/RewardBox.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterBlockComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<BreakableBlock>();
  registry.Register<RewardBox>();
  registry.Register<FlyingCoin>();
  registry.Register<KnockableBlock>()
      .Method("SetIsJumpBool", &KnockableBlock::SetIsJumpBool)
      .Method("DestroyIt", &KnockableBlock::DestroyIt);
}

}  // namespace leapling
