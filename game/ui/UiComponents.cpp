/*
 * Makes the UI component types known to the registry, together with the methods that can be called
 * by name, such as animation events and button presses. RegisterUiComponents is the way in: it
 * registers the level's panels itself and then calls the functions for the dialogs and the menus.
 * The names are plain strings, so the compiler does not notice when one no longer fits the
 * animation or button that uses it.
 */
#include "game/ui/UiComponents.h"

#include "game/ui/AddOnOption.h"
#include "game/ui/AddOnPanel.h"
#include "game/ui/FadePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/GameUICanvas.h"
#include "game/ui/GameUIIcons.h"
#include "game/ui/GameWonPanel.h"
#include "game/ui/HurryUpText.h"
#include "game/ui/LevelSelectionManager.h"
#include "game/ui/Level_Button.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/GemsIndicator.h"
#include "game/ui/GemsUnlockedPanel.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/ui/PausedPanel.h"
#include "game/ui/SkinOption.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

// Already includes the dialog and menu groups through its last two calls, so a caller that wants
// everything needs only this one.
void RegisterUiComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<FadePanel>()
      .Method("FadeOutComplete", &FadePanel::FadeOutComplete)
      .Method("FadeInComplete", &FadePanel::FadeInComplete);
  // The odd spelling of "FadeOoutComplete" is part of the name: an animation event has to use it
  // letter for letter, or the panel would not be switched off after its fade-out.
  registry.Register<PausedPanel>()
      .Method("SetPausedCompleted", &PausedPanel::SetPausedCompleted)
      .Method("FadeOoutComplete", &PausedPanel::FadeOoutComplete);
  registry.Register<GameUICanvas>()
      .Method("ResumeGame", &GameUICanvas::ResumeGame)
      .Method("TutorialButtonClicked", &GameUICanvas::TutorialButtonClicked);
  registry.Register<HurryUpText>().Method("StopFlashing", &HurryUpText::StopFlashing);
  registry.Register<GameWonPanel>()
      .Method("DisplayStar1", &GameWonPanel::DisplayStar1)
      .Method("CheckStar2", &GameWonPanel::CheckStar2)
      .Method("CheckStar3", &GameWonPanel::CheckStar3)
      .Method("ButtonsFadeIn", &GameWonPanel::ButtonsFadeIn);
  registry.Register<GameOverPanel>()
      .Method("ShowGemsIndicator", &GameOverPanel::ShowGemsIndicator)
      .Method("HideGemsIndicator", &GameOverPanel::HideGemsIndicator)
      .Method("FadeOutComplete", &GameOverPanel::FadeOutComplete)
      .Method("NotReborn", &GameOverPanel::NotReborn);
  registry.Register<GameUIIcons>().Method("Freeze", &GameUIIcons::Freeze).Method("Unfreeze", &GameUIIcons::Unfreeze);
  RegisterDialogComponents();
  RegisterMenuComponents();
}

void RegisterMenuComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  using M = MainMenuManager;
  // Holds both button presses and the events that move `state`. Without
  // "FinishedFadeInExitDialog", for example, the state would stay at kDialogFadingIn and the back
  // key could not close the exit dialog. OpenLink and OpenLinkRates take a string, which the
  // caller by name has to supply.
  registry.Register<MainMenuManager>()
      .Method("PlayMenuTheme", &M::PlayMenuTheme)
      .Method("SetSound", &M::SetSound)
      .Method("TurnSound", &M::TurnSound)
      .Method("PlayButtonPressed", &M::PlayButtonPressed)
      .Method("LoadLevelSelectionScene", &M::LoadLevelSelectionScene)
      .Method("OpenLink", &M::OpenLink)
      .Method("OpenLinkRates", &M::OpenLinkRates)
      .Method("ToFadeInExitDialog", &M::ToFadeInExitDialog)
      .Method("FinishedFadeInExitDialog", &M::FinishedFadeInExitDialog)
      .Method("ToFadeOutExitDialog", &M::ToFadeOutExitDialog)
      .Method("FinishedFadeOutExitDialog", &M::FinishedFadeOutExitDialog)
      .Method("YesPressed", &M::YesPressed)
      .Method("ViewAdPressed", &M::ViewAdPressed);
  using L = LevelSelectionManager;
  // "LoadMainMenu" and "LoadLevel" are the events that end the two closing animations; without
  // them the animation would run out and the scene would not change. FirstPageState is left out
  // because Start calls it directly.
  registry.Register<LevelSelectionManager>()
      .Method("GreenToIce", &L::GreenToIce)
      .Method("IceToGreen", &L::IceToGreen)
      .Method("IceToDesert", &L::IceToDesert)
      .Method("DesertToIce", &L::DesertToIce)
      .Method("DesertToJungle", &L::DesertToJungle)
      .Method("JungleToDesert", &L::JungleToDesert)
      .Method("JungleToVolcanic", &L::JungleToVolcanic)
      .Method("VolcanicToJungle", &L::VolcanicToJungle)
      .Method("ToMainMenUPressed", &L::ToMainMenUPressed)
      .Method("LoadMainMenu", &L::LoadMainMenu)
      .Method("LoadLevelPressed", &L::LoadLevelPressed)
      .Method("LoadLevel", &L::LoadLevel)
      .Method("ViewAdPressed", &L::ViewAdPressed)
      .Method("SkinButtonPressed", &L::SkinButtonPressed);
  // One name is enough: Awake does the rest of the button's work without being called by name.
  registry.Register<Level_Button>().Method("ButtonPressed", &Level_Button::ButtonPressed);
}

void RegisterDialogComponents() {
  auto& registry = lp::ComponentRegistry::Instance();
  using D = OtherDialogsManager;
  // The names ending in "Completed" keep the dialog flags moving. If "SkinsPanelFadeInCompleted"
  // did not arrive, the gems button would only click over the skins panel; if
  // "GemsPanelFadeOutCompleted" did not, the gems panel would count as active for good and not
  // open again. "AddOnPanelFadeinCompleted" has a small "in", unlike its siblings. CloseTopDialog
  // has no name here, as the back key code calls it directly.
  registry.Register<OtherDialogsManager>()
      .Method("GemsIndicatorFadeIn", &D::GemsIndicatorFadeIn)
      .Method("GemsIndicatorFadeOut", &D::GemsIndicatorFadeOut)
      .Method("CallLoadGemsText", &D::CallLoadGemsText)
      .Method("CallUpdateGemsText", &D::CallUpdateGemsText)
      .Method("SkinsPanelFadeIn", &D::SkinsPanelFadeIn)
      .Method("SkinsPanelFadeOut", &D::SkinsPanelFadeOut)
      .Method("SkinsPanelFadeInCompleted", &D::SkinsPanelFadeInCompleted)
      .Method("SkinsPanelFadeOutCompleted", &D::SkinsPanelFadeOutCompleted)
      .Method("GemsButtonClicked", &D::GemsButtonClicked)
      .Method("GemsPanelFadeIn", &D::GemsPanelFadeIn)
      .Method("GemsPanelFadeOut", &D::GemsPanelFadeOut)
      .Method("GemsPanelFadeInCompleted", &D::GemsPanelFadeInCompleted)
      .Method("GemsPanelFadeOutCompleted", &D::GemsPanelFadeOutCompleted)
      .Method("AddOnPanelFadeIn", &D::AddOnPanelFadeIn)
      .Method("AddOnPanelFadeOut", &D::AddOnPanelFadeOut)
      .Method("AddOnPanelFadeinCompleted", &D::AddOnPanelFadeinCompleted)
      .Method("AddOnPanelFadeOutCompleted", &D::AddOnPanelFadeOutCompleted)
      .Method("UpdateAddOnDisplay", &D::UpdateAddOnDisplay)
      .Method("ViewAdPressed", &D::ViewAdPressed)
      .Method("YouGotGemsFadeIn", &D::YouGotGemsFadeIn)
      .Method("YouGotGemsFadeOut", &D::YouGotGemsFadeOut)
      .Method("YouGotGemsFadeOutCompleted", &D::YouGotGemsFadeOutCompleted);
  // "FadeOutComplete" is also a name of FadePanel and GameOverPanel; each is registered with its
  // own type and member function.
  registry.Register<GemsIndicator>().Method("FadeOutComplete", &GemsIndicator::FadeOutComplete);
  registry.Register<GemsUnlockedPanel>()
      .Method("DeactivateObject", &GemsUnlockedPanel::DeactivateObject)
      .Method("CloseButtonPressed", &GemsUnlockedPanel::CloseButtonPressed);
  registry.Register<AddOnOption>()
      .Method("UpdateDisplay", &AddOnOption::UpdateDisplay)
      .Method("ButtonPressed", &AddOnOption::ButtonPressed);
  // This type and the next are registered without method names; SkinOption is a bare marker that
  // declares no methods of its own.
  registry.Register<AddOnPanel>();
  registry.Register<SkinOption>();
}

}  // namespace leapling
