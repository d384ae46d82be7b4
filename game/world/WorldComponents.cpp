/*
 * Enters the component classes of the level's furniture into the shared component registry, one
 * call for each type.
 */
#include "game/world/WorldComponents.h"

#include "game/world/Activator.h"
#include "game/world/Bubble.h"
#include "game/world/MovingBGObject.h"
#include "game/world/ObjectActivationTrigger.h"
#include "game/world/ParentShredder.h"
#include "game/world/RBPoint.h"
#include "game/world/Radiation.h"
#include "game/world/ScrollingBackground.h"
#include "game/world/Shreddable.h"
#include "game/world/WinningFlag.h"
#include "game/world/bottomShredder.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

// A further class of this group needs its include above and its own line here. These entries bind
// no methods by name, unlike the Animator's registration.
void RegisterWorldComponents() {
  // Held by reference, so that the entries go into the shared instance.
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<Activator>();
  registry.Register<ObjectActivationTrigger>();
  registry.Register<Shreddable>();
  registry.Register<ParentShredder>();
  registry.Register<bottomShredder>();
  registry.Register<WinningFlag>();
  registry.Register<ScrollingBackground>();
  registry.Register<MovingBGObject>();
  registry.Register<Bubble>();
  registry.Register<Radiation>();
  registry.Register<RBPoint>();
}

}  // namespace leapling
