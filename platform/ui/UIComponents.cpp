/*
 * Connects the interface to the engine: component types go to the registry, and drawing goes to
 * the overlay passes.
 */
#include "platform/ui/UIComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/OverlayPasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace lp {

namespace {
// After the world's sprites; other overlays (a debug view, say) can go before or after.
constexpr int kInterfacePassOrder = 100;
}  // namespace

void RegisterUIComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<Canvas>();
  registry.Register<RectTransform>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Button>();
  // These strings are the names data calls the methods by, so renaming one breaks the data that
  // uses it.
  registry.Register<NumberText>().Method("Add", &NumberText::Add).Method("Set", &NumberText::Set);
  // Draw and CoversScreen both rely on LastCover, so what is reported as covering the screen is
  // also where drawing starts.
  OverlayPasses::Add("interface", kInterfacePassOrder, &UISystem::Draw, &UISystem::CoversScreen);
}

}  // namespace lp
