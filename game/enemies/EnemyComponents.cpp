/*
 * Makes the enemy component classes known to the shared component registry, with one Register call
 * per class. Registration happens when RegisterEnemyComponents is called, not by including a
 * header, so a new kind needs both its include and its own line in the list.
 */
#include "game/enemies/EnemyComponents.h"

#include "game/enemies/Ballfish.h"
#include "game/enemies/Birdy.h"
#include "game/enemies/BombBird.h"
#include "game/enemies/Dinosaur.h"
#include "game/enemies/Fishy.h"
#include "game/enemies/Heart.h"
#include "game/enemies/Jumpy.h"
#include "game/enemies/KillMonsterBox.h"
#include "game/enemies/LoopingMonster.h"
#include "game/enemies/Monster.h"
#include "game/enemies/Octopus.h"
#include "game/enemies/Penguin.h"
#include "game/enemies/Rabbit.h"
#include "game/enemies/Seahorse.h"
#include "game/enemies/Shroom.h"
#include "game/enemies/Snail.h"
#include "game/enemies/Spider.h"
#include "game/enemies/Spiky.h"
#include "game/enemies/Wasp.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

// The list runs from base to derived: Monster comes before the kinds built on it, and
// LoopingMonster before Seahorse, Wasp, Birdy, BombBird and Spider.
void RegisterEnemyComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<Heart>();
  registry.Register<Monster>();
  registry.Register<Dinosaur>();
  registry.Register<Penguin>();
  registry.Register<Rabbit>();
  registry.Register<Shroom>();
  registry.Register<Spiky>();
  registry.Register<Snail>();
  registry.Register<LoopingMonster>();
  registry.Register<Seahorse>();
  registry.Register<Wasp>();
  registry.Register<Birdy>();
  registry.Register<BombBird>();
  registry.Register<Spider>();
  registry.Register<Jumpy>();
  registry.Register<Octopus>();
  registry.Register<Fishy>();
  registry.Register<Ballfish>();
  registry.Register<KillMonsterBox>();
}

}  // namespace leapling
