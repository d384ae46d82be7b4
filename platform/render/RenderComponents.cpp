#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace lp {

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
}

}  // namespace lp
