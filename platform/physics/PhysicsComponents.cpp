/*
 * Enters the rigidbody and the two concrete colliders in the shared component registry, in one
 * pass.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace lp {

void RegisterPhysicsComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<Rigidbody2D>();
  // Collider2D gets no registration of its own here; both shapes only name it as their base.
  registry.Register<BoxCollider2D>().Inherits(Collider2D::kTypeName);
  registry.Register<CircleCollider2D>().Inherits(Collider2D::kTypeName);
}

}  // namespace lp
