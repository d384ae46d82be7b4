#include "game/ui/UiComponents.h"

#include "game/ui/FadePanel.h"
#include "game/ui/GameUICanvas.h"
#include "game/ui/HurryUpText.h"
#include "game/ui/PausedPanel.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterUiComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<FadePanel>()
      .Method("FadeOutComplete", &FadePanel::FadeOutComplete)
      .Method("FadeInComplete", &FadePanel::FadeInComplete);
  registry.Register<PausedPanel>()
      .Method("SetPausedCompleted", &PausedPanel::SetPausedCompleted)
      .Method("FadeOoutComplete", &PausedPanel::FadeOoutComplete);
  registry.Register<GameUICanvas>()
      .Method("ResumeGame", &GameUICanvas::ResumeGame)
      .Method("TutorialButtonClicked", &GameUICanvas::TutorialButtonClicked);
  registry.Register<HurryUpText>().Method("StopFlashing", &HurryUpText::StopFlashing);
}

}  // namespace leapling
