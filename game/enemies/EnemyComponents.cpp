#include "game/enemies/EnemyComponents.h"

#include "game/enemies/Dinosaur.h"
#include "game/enemies/Heart.h"
#include "game/enemies/KillMonsterBox.h"
#include "game/enemies/Monster.h"
#include "game/enemies/Penguin.h"
#include "game/enemies/Rabbit.h"
#include "game/enemies/Shroom.h"
#include "game/enemies/Snail.h"
#include "game/enemies/Spiky.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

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
  registry.Register<KillMonsterBox>();
}

}  // namespace leapling
