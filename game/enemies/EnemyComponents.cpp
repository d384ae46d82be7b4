#include "game/enemies/EnemyComponents.h"

#include "game/enemies/Heart.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterEnemyComponents() { lp::ComponentRegistry::Instance().Register<Heart>(); }

}  // namespace leapling
