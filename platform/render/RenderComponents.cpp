/*
 * Registers the camera and both drawing components, TilemapRenderer included, with the single
 * ComponentRegistry instance, so one call here covers all three types.
 */
#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"

namespace lp {

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<TilemapRenderer>();
}

}  // namespace lp
